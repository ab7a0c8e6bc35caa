// The Argox 214 labels on the demo database: the hub action opens the dialog,
// which prints a demo product on the station's label printer.
#include "EstacaoDemo.h"

#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgEtiquetasArgox214.h>
#include <uPrintingDevice.h>

#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tst_uTelasRegistradasEtiquetasArgox_impl {

class TDispositivoGravado : public IPrintingDevice {
public:
    void Open() override {}
    void Write(const QByteArray& Text) override { Bytes += Text; }
    void WriteStream(TStream&) override {}
    void Close() override {}
    QByteArray Bytes;
};

class TEtiquetasDemoTest : public TEstacaoDemo {
protected:
    TEtiquetasDemoTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TEtiquetasDemoTest() override {
        TfrmDlgEtiquetasArgox214::CriarDispositivo = nullptr;
        FDm.reset();
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasEtiquetasArgox_impl

using namespace tst_uTelasRegistradasEtiquetasArgox_impl;

TEST_F(TEtiquetasDemoTest, ArgoxLabelsOpenFromTheHubAndPrintADemoProduct) {
    auto dispositivo = std::make_shared<TDispositivoGravado>();
    TfrmDlgEtiquetasArgox214::CriarDispositivo = [dispositivo](const QString&) -> IPrintingDevicePtr {
        return dispositivo;
    };
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgEtiquetasArgox214&>(Form);
        d.sgdEtiquetas->item(0, TfrmDlgEtiquetasArgox214::ColCodigo)->setText(QStringLiteral("100001"));
        d.btnImprimirClick();
        FotografarWidget(d, QStringLiteral("demo_fmDlgEtiquetasArgox214"));
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelEtiquetasPrecoArgox214"))->Execute());
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_TRUE(dispositivo->Bytes.contains("CHAVE DE FENDA")) << dispositivo->Bytes.toStdString();
    EXPECT_TRUE(dispositivo->Bytes.endsWith("Q0001\r\nE\r\n")) << dispositivo->Bytes.toStdString();
}
