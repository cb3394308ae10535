#pragma once
// What the grid asks of any in-place editor it hosts.

namespace merlin {

class CInPlaceEditorBase {
public:
    virtual ~CInPlaceEditorBase() = default;
    // Reports the final text to the grid and closes; does nothing the second time.
    virtual void EndEdit() = 0;
    // The grid is going away: the editor reports nothing any more.
    virtual void Detach() = 0;

protected:
    CInPlaceEditorBase() = default;
    CInPlaceEditorBase(const CInPlaceEditorBase&) = default;
    CInPlaceEditorBase& operator=(const CInPlaceEditorBase&) = default;
};

} // namespace merlin
