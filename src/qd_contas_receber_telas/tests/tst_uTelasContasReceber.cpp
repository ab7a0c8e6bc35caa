#include "BancoReceber.h"

#include <KitBoletoFCQR.h>
#include <dmBoletos.h>
#include <uTelasContasReceber.h>
#include <uTypes.h>

#include <gtest/gtest.h>

namespace tst_uTelasContasReceber_impl {

// The receivables screens run as the program runs them: plugged into the
// rules' hooks at start-up.
class TTelasContasReceberAmbiente : public ::testing::Environment {
public:
    void SetUp() override { RegistrarTelasContasReceber(); }
    void TearDown() override { RemoverTelasContasReceber(); }
};

const ::testing::Environment* const Ambiente = ::testing::AddGlobalTestEnvironment(new TTelasContasReceberAmbiente);

class TTelasContasReceberTest : public TBancoReceber {};

}  // namespace tst_uTelasContasReceber_impl

using namespace tst_uTelasContasReceber_impl;

// The slips are drawn by the screens' layout once registered, and refused
// without one (a batch has no printer to draw on).
TEST_F(TTelasContasReceberTest, LendsTheSlipLayoutAndTakesItBack) {
    EXPECT_NE(dynamic_cast<TKitBoletoFCQR*>(&TBoletosKit(Connection->Contexto()).Layout()), nullptr);
    RemoverTelasContasReceber();
    EXPECT_THROW(TBoletosKit(Connection->Contexto()).Layout(), EQDPrintError);
    RegistrarTelasContasReceber();
}
