#pragma once
// The configuration asset that carries the application's build number (sent with every remote
// configuration fetch). A new asset made in code has build number -1; the services root hands
// out such a default asset when none is set.

namespace QV::Scripts {

class EditorRetrievedData {
public:
    int BuildNumber() const { return _buildNumber; }
    void SetBuildNumber(int buildNumber) { _buildNumber = buildNumber; }

private:
    int _buildNumber = -1;
};

}  // namespace QV::Scripts
