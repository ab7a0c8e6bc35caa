#include "FluxoPrograma.h"

namespace FluxoPrograma_impl {

// The stories run on the tests' pinned clock while the engine keeps real
// time: the server's time is the pinned clock, so the start-up passes its
// clock check.
class THoraServidorFixada : public ::testing::Environment {
public:
    void SetUp() override { Tdm1::DefinirHoraServidor(&HoraFixada); }
    void TearDown() override { Tdm1::DefinirHoraServidor(nullptr); }
    static TDateTime HoraFixada(TConnection&) { return Now(); }
};
const ::testing::Environment* const HoraServidor = ::testing::AddGlobalTestEnvironment(new THoraServidorFixada);

}  // namespace FluxoPrograma_impl
