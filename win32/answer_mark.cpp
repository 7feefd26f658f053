#include "answer_mark.h"

#include "accessible_proxy.h"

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
class TDescribed final : public TAccessibleProxy {
public:
    TDescribed(IAccessible* inner, std::wstring description)
        : TAccessibleProxy(inner), description_(std::move(description))
    {
    }

    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        if (!description) return E_POINTER;
        if (child.vt == VT_I4 && child.lVal == CHILDID_SELF) {
            *description = SysAllocString(description_.c_str());
            return *description ? S_OK : E_OUTOFMEMORY;
        }
        return Inner()->get_accDescription(child, description);
    }

private:
    ~TDescribed() override = default;

    std::wstring description_;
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
