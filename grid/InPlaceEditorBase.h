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
    // Closes without reporting its text, as when its cell can no longer be edited.
    virtual void CancelEdit() = 0;
    virtual int GetRow() const = 0;
    virtual int GetColumn() const = 0;

protected:
    CInPlaceEditorBase() = default;
    CInPlaceEditorBase(const CInPlaceEditorBase&) = default;
    CInPlaceEditorBase& operator=(const CInPlaceEditorBase&) = default;
};

} // namespace merlin
