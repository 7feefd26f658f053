/*
 * Answers WM_GETOBJECT with a wrapper round the window's standard accessible object that hides
 * some of its child windows. The wrapper overrides the child count and the lookup by number; both
 * take their list from Children, so numbers and count agree while the windows stay the same.
 */
#include "panel_cover.h"

#include "accessible_proxy.h"

#include <algorithm>
#include <utility>

namespace lumarek::win32 {

namespace {

class TLeavingOut final : public TAccessibleProxy {
public:
    TLeavingOut(IAccessible* standard, HWND window, std::vector<HWND> leftOut)
        : TAccessibleProxy(standard), window_(window), leftOut_(std::move(leftOut))
    {
    }

    // Without an enumerator of its own, the children are asked for one by one.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        if (!count) return E_POINTER;
        *count = static_cast<long>(Children().size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        const std::vector<HWND> children = Children();
        // Child numbers start at 1. With windows A, B and C and B left out, the count is 2 and
        // number 2 is C; 0, which means the object itself, is refused.
        if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > static_cast<long>(children.size())) {
            return E_INVALIDARG;
        }
        return AccessibleObjectFromWindow(children[static_cast<std::size_t>(child.lVal - 1)],
                                          static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                          reinterpret_cast<void**>(object));
    }

private:
    std::vector<HWND> Children() const
    {
        std::vector<HWND> children;
        // Walked afresh on each call, in stacking order, so windows made or destroyed since are
        // taken into account.
        for (HWND c = GetWindow(window_, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            if (std::find(leftOut_.begin(), leftOut_.end(), c) == leftOut_.end()) children.push_back(c);
        }
        return children;
    }

    HWND window_;
    std::vector<HWND> leftOut_;
};

} // namespace

LRESULT ClientObjectLeavingOut(HWND window, WPARAM wParam, std::vector<HWND> leftOut)
{
    // Handing an object to another program goes through COM on this thread.
    static const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)com;
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard)))) {
        // Without a standard object to wrap, the window answers with the full default one.
        return DefWindowProcW(window, WM_GETOBJECT, wParam, static_cast<LPARAM>(OBJID_CLIENT));
    }
    auto* object = new TLeavingOut(standard, window, std::move(leftOut));
    standard->Release();
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, object);
    // LresultFromObject holds its own reference for the client, so the one held here is given up.
    object->Release();
    return result;
}

} // namespace lumarek::win32
