/*
 * Passes the calls of IDispatch and IAccessible to one held object and hands back its results and
 * error codes unchanged. Only identity and lifetime are settled here: QueryInterface gives out the
 * proxy itself, and the proxy keeps a reference count apart from the inner object's. A derived
 * class overrides the calls it wants to answer and reaches the original through Inner() for the
 * rest. When the last reference to the proxy goes, its destructor gives up the one it holds on the
 * inner object.
 */
#pragma once

// An accessible object that stands in for another: every call goes on to the
// object it was made over, unless a class made from it answers the call itself.

#include <oleacc.h>

namespace lumarek::win32 {

// Must be created with new, since the last Release deletes it. The inner pointer must not be null:
// the constructor uses it at once and no call tests it later.
class TAccessibleProxy : public IAccessible {
public:
    // Takes a reference of its own to `inner`.
    explicit TAccessibleProxy(IAccessible* inner) : inner_(inner) { inner_->AddRef(); }
    // A copy would share the inner pointer without a reference of its own, and the two destructors
    // would release it twice.
    TAccessibleProxy(const TAccessibleProxy&) = delete;
    TAccessibleProxy& operator=(const TAccessibleProxy&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object) return E_POINTER;
        // Answered here and not by the inner object, whose pointer would let the caller go round
        // the proxy. IAccessible derives from IDispatch and that from IUnknown, so one pointer
        // serves all three. Any other interface is refused, even if the inner object has it.
        if (id == IID_IUnknown || id == IID_IDispatch || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            // The pointer handed out carries a reference that the caller must release.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because the members are gone once the object has deleted
        // itself.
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
    // The numbers come from the inner object and Invoke takes them back to it, so the two must
    // stay in step.
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return inner_->GetIDsOfNames(id, names, count, locale, ids);
    }
    // The inner object carries out the call on itself, so overrides of the methods below play no
    // part in it. A class that wants to change these answers too must override Invoke.
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argument) override
    {
        return inner_->Invoke(member, id, locale, flags, parameters, result, exception, argument);
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return inner_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return inner_->get_accChildCount(count); }
    // A child object comes back just as the inner object gives it, with no proxy around it.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return inner_->get_accChild(child, object);
    }
    // The child value is CHILDID_SELF for the object itself or else names one of its elements, so
    // an override should look at it and pass on those it doesn't answer. The string belongs to the
    // caller, who frees it.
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

protected:
    // Virtual, so that Release also runs a derived class's destructor, which comes first and can
    // still use Inner().
    virtual ~TAccessibleProxy() { inner_->Release(); }
    // Lends the pointer without adding a reference: don't release it, and don't keep it beyond the
    // proxy's life.
    IAccessible* Inner() const { return inner_; }

private:
    IAccessible* inner_;
    // The creator owns this first reference. After new the count is 1, a QueryInterface makes it
    // 2, the creator's Release brings it to 1 and the client's to 0, which deletes the proxy.
    LONG references_ = 1;
};

} // namespace lumarek::win32
