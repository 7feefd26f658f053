#include "answer_mark.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>

namespace lumarek::win32 {

namespace {

constexpr wchar_t kMarkProperty[] = L"LumarekAnswerMark";
// The interface's identifier from its declaration: MinGW's oleacc import library
// resolves the name IID_IAccessible to a stub of code, not to the identifier.
const IID& kAccessible = __uuidof(IAccessible);
constexpr UINT_PTR kMarkSubclass = 0x4D41; // "MA"

// The standard button's accessible object with a description added: every
// call goes to the object the system made for the button, but the description.
class TDescribed final : public IAccessible {
public:
    TDescribed(IAccessible* inner, std::wstring description) : inner_(inner), description_(std::move(description))
    {
        inner_->AddRef();
    }
    TDescribed(const TDescribed&) = delete;
    TDescribed& operator=(const TDescribed&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object) return E_POINTER;
        if (id == IID_IUnknown || id == IID_IDispatch || id == kAccessible) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // The window and the children of the button as the system knows them.
        return inner_->QueryInterface(id, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return inner_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return inner_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return inner_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argument) override
    {
        return inner_->Invoke(member, id, locale, flags, parameters, result, exception, argument);
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return inner_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return inner_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return inner_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        return inner_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return inner_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        if (!description) return E_POINTER;
        if (child.vt == VT_I4 && child.lVal == CHILDID_SELF) {
            *description = SysAllocString(description_.c_str());
            return *description ? S_OK : E_OUTOFMEMORY;
        }
        return inner_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return inner_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return inner_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return inner_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return inner_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return inner_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return inner_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return inner_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return inner_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return inner_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return inner_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return inner_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override
    {
        return inner_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return inner_->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return inner_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return inner_->put_accValue(child, value);
    }

private:
    ~TDescribed() { inner_->Release(); }

    IAccessible* inner_;
    std::wstring description_;
    LONG references_ = 1;
};

LRESULT CALLBACK MarkedButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT && AnswerMarked(button)) {
        // Handing an object to another program goes through COM on this thread.
        static const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        (void)com;
        IAccessible* standard = nullptr;
        if (SUCCEEDED(
                CreateStdAccessibleObject(button, OBJID_CLIENT, kAccessible, reinterpret_cast<void**>(&standard)))) {
            auto* described = new TDescribed(standard, Wide(layout::kMarkDescription));
            standard->Release();
            const LRESULT result = LresultFromObject(kAccessible, wParam, described);
            described->Release();
            return result;
        }
    }
    if (message == WM_NCDESTROY) {
        RemovePropW(button, kMarkProperty);
        RemoveWindowSubclass(button, MarkedButtonProc, kMarkSubclass);
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

} // namespace

void SetAnswerMark(HWND button, bool marked)
{
    if (marked == AnswerMarked(button)) return;
    if (marked) {
        SetWindowSubclass(button, MarkedButtonProc, kMarkSubclass, 0);
        SetPropW(button, kMarkProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(1)));
    } else {
        RemovePropW(button, kMarkProperty);
    }
    InvalidateRect(button, nullptr, FALSE);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, button, OBJID_CLIENT, CHILDID_SELF);
}

bool AnswerMarked(HWND button) { return GetPropW(button, kMarkProperty) != nullptr; }

void DrawAnswerMark(const DRAWITEMSTRUCT& item, int dpi)
{
    HBRUSH brush = CreateSolidBrush(Rgb(layout::kMarkColour));
    const int width = Scale(layout::kMarkOutline, dpi);
    const RECT r = item.rcItem;
    const RECT sides[] = {
        {r.left, r.top, r.right, r.top + width},
        {r.left, r.bottom - width, r.right, r.bottom},
        {r.left, r.top, r.left + width, r.bottom},
        {r.right - width, r.top, r.right, r.bottom},
    };
    for (const RECT& side : sides) FillRect(item.hDC, &side, brush);
    DeleteObject(brush);
}

} // namespace lumarek::win32
