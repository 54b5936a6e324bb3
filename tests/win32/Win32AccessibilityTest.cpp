// What a screen reader hears of the Win32 window: each box's name, and after
// "4. Distance" the answer in words, given when an assistive technology
// first asks and announced when it changes. Wine's annotation service takes
// no names (SetHwndPropStr answers E_NOTIMPL): a stand-in takes them here,
// and Windows' own is asked only where it keeps them.
#include "Win32FormTest.h"

#include "win32/AccessibleNames.h"

#include <oleacc.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The annotation service as the names reach it: what each window is called.
class StandInAnnotations : public IAccPropServices {
public:
    static inline StandInAnnotations* current = nullptr;
    static inline int started = 0;

    static IAccPropServices* Start() {
        ++started;
        current->AddRef();
        return current;
    }

    std::map<HWND, std::wstring> names;

    HRESULT WINAPI QueryInterface(REFIID id, void** object) override {
        if (id != IID_IUnknown && id != IID_IAccPropServices) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        AddRef();
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return ++references; }
    ULONG WINAPI Release() override { return --references; }

    HRESULT WINAPI SetHwndPropStr(HWND window, DWORD object, DWORD child, MSAAPROPID property,
                                  LPCWSTR text) override {
        if (object != static_cast<DWORD>(OBJID_CLIENT) || child != CHILDID_SELF ||
            property != PROPID_ACC_NAME)
            return E_INVALIDARG;
        names[window] = text;
        return S_OK;
    }
    HRESULT WINAPI ClearHwndProps(HWND window, DWORD, DWORD, const MSAAPROPID*, int) override {
        names.erase(window);
        return S_OK;
    }

    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                 AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                     AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                      AnnoScope) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override {
        return E_NOTIMPL;
    }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
        return E_NOTIMPL;
    }

private:
    ULONG references = 1;
};

// The name-change events the window raises, as a screen reader receives
// them: the windows, in order.
class NameChanges {
public:
    NameChanges() {
        current = this;
        hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, Note,
                               GetCurrentProcessId(), GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
    }
    ~NameChanges() {
        UnhookWinEvent(hook);
        current = nullptr;
    }
    NameChanges(const NameChanges&) = delete;
    NameChanges& operator=(const NameChanges&) = delete;

    int Of(HWND window) const {
        return static_cast<int>(std::count(seen.begin(), seen.end(), window));
    }

    std::vector<HWND> seen;

private:
    static void CALLBACK Note(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                              DWORD) {
        if (current && object == OBJID_CLIENT && child == CHILDID_SELF)
            current->seen.push_back(window);
    }

    static inline NameChanges* current = nullptr;
    HWINEVENTHOOK hook = nullptr;
};

class Win32Accessibility : public Win32FormTest {
protected:
    void SetUp() override {
        StandInAnnotations::current = &annotations;
        StandInAnnotations::started = 0;
        AccessibleNames::standIn = StandInAnnotations::Start;
        Win32FormTest::SetUp();
    }
    void TearDown() override {
        Win32FormTest::TearDown();
        AccessibleNames::standIn = nullptr;
        StandInAnnotations::current = nullptr;
    }

    // An assistive technology asks `control`'s window for its object, as
    // AccessibleObjectFromWindow does.
    void AskFor(HWND control) const {
        SendMessageW(control, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    }
    std::string NameOf(const char* control) {
        const auto found = annotations.names.find(Handle(control));
        return found == annotations.names.end() ? "(none)" : ToUtf8(found->second);
    }
    void ExpectBoxNames() {
        const std::pair<const char*, const char*> grids[] = {{"EditX1", "x1"},
                                                             {"EditX2", "x2"},
                                                             {"EditX3", "x3"},
                                                             {"EditX4", "x4"},
                                                             {"EditY", "Input"}};
        for (const auto& [grid, spoken] : grids)
            for (int b = 1; b <= 9; ++b)
                EXPECT_EQ(NameOf(BoxName(grid, b).c_str()),
                          std::string(spoken) + ", box " + std::to_string(b));
    }
    void ExpectAnswer(const char* marker, const char* const (&distances)[4]) {
        EXPECT_EQ(NameOf("Shape1"), marker);
        const char* labels[] = {"LblX1", "LblX2", "LblX3", "LblX4"};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(NameOf(labels[k]), distances[k]) << labels[k];
    }

    StandInAnnotations annotations;
};

constexpr const char* NoDistances[4] = {"x1: no distance", "x2: no distance", "x3: no distance",
                                        "x4: no distance"};
constexpr const char* DefaultDistances[4] = {"x1: 518", "x2: 27", "x3: 633", "x4: 631"};

// A run without an assistive technology starts neither COM nor the service;
// the first request, to any window of the form, has every name given as it
// stands then.
TEST_F(Win32Accessibility, NamesAreGivenWhenAnAssistiveTechnologyFirstAsks) {
    FullRun();
    EXPECT_EQ(StandInAnnotations::started, 0);
    EXPECT_TRUE(annotations.names.empty());
    AskFor(Box("EditY", 4));
    EXPECT_EQ(StandInAnnotations::started, 1);
    ExpectBoxNames();
    ExpectAnswer("nearest: x2", DefaultDistances);
    AskFor(window);
    AskFor(Handle("LblX1"));
    EXPECT_EQ(StandInAnnotations::started, 1);
}

TEST_F(Win32Accessibility, TheFormsOwnWindowAskingIsEnough) {
    AskFor(window);
    EXPECT_EQ(StandInAnnotations::started, 1);
    ExpectBoxNames();
    ExpectAnswer("nearest: none", NoDistances);
}

// After "4. Distance" the marker and each distance are named for the answer,
// and each change is announced; a step that clears the answer says so too.
TEST_F(Win32Accessibility, AnswerIsSaidInWordsAndAnnounced) {
    AskFor(Handle("Shape1"));
    NameChanges changes;
    FullRun();
    Pump();
    ExpectAnswer("nearest: x2", DefaultDistances);
    for (const char* control : {"Shape1", "LblX1", "LblX2", "LblX3", "LblX4"})
        EXPECT_GE(changes.Of(Handle(control)), 1) << control;
    changes.seen.clear();
    Click("BtnInput"); // a new projection: no answer yet
    Pump();
    ExpectAnswer("nearest: none", NoDistances);
    for (const char* control : {"Shape1", "LblX1", "LblX2", "LblX3", "LblX4"})
        EXPECT_EQ(changes.Of(Handle(control)), 1) << control;
}

// The names taken back from the service before the windows go, whose
// handles Windows hands out again.
TEST_F(Win32Accessibility, NamesAreTakenBackWhenTheWindowCloses) {
    AskFor(window);
    ASSERT_FALSE(annotations.names.empty());
    form.reset();
    Pump();
    EXPECT_TRUE(annotations.names.empty());
}

// What a screen reader reads for a control through Windows' accessibility
// library, annotations included.
std::string ReadByTheAccessibilityLibrary(HWND control) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return "(none)";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    std::string result = "(none)";
    if (accessible->get_accName(self, &text) == S_OK && text)
        result = ToUtf8(text);
    SysFreeString(text);
    accessible->Release();
    return result;
}

// Windows' own service, where it keeps names: the library's request is the
// first, and reads the names it brings.
TEST_F(Win32FormTest, ScreenReadersReadTheNamesThroughWindowsOwnService) {
    EXPECT_EQ(ReadByTheAccessibilityLibrary(Handle("BtnPCA")), "2. Calulate PCA");
    IAccPropServices* service = nullptr;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const bool keeps =
        SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, reinterpret_cast<void**>(&service))) &&
        SUCCEEDED(service->SetHwndPropStr(Handle("LblRoof"), static_cast<DWORD>(OBJID_CLIENT),
                                          CHILDID_SELF, PROPID_ACC_NAME, L"probe"));
    if (service) {
        service->ClearHwndProps(Handle("LblRoof"), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                &PROPID_ACC_NAME, 1);
        service->Release();
    }
    CoUninitialize();
    if (!keeps)
        GTEST_SKIP() << "this system keeps no accessibility annotations";
    FullRun();
    EXPECT_EQ(ReadByTheAccessibilityLibrary(Box("EditX2", 5)), "x2, box 5");
    EXPECT_EQ(ReadByTheAccessibilityLibrary(Handle("Shape1")), "nearest: x2");
    EXPECT_EQ(ReadByTheAccessibilityLibrary(Handle("LblX1")), "x1: 518");
}

} // namespace
