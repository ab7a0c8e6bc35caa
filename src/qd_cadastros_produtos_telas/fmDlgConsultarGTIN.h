// Unit fmDlgConsultarGTIN: asks the SEFAZ central GTIN register (consGTIN
// 1.00) for one barcode through the company's NF-e controller, shows the
// answer and hands the product's description, NCM and CEST codes back.
#pragma once

#include <fmDlgOkCancelHelpApp.h>
#include <uAppCore.h>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class TKitXmlDocument;
class TztEdit;

class TfrmDlgConsultarGTIN : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgConsultarGTIN(QWidget* Owner = nullptr);

    // With GTIN in the field; on Ok true and the bundle of the last query
    // (empty without one), else false and no bundle.
    static bool Consultar(const QString& GTIN, IBundlePtr& Dados);

    // The answer document of SEFAZ for a GTIN: by default through the
    // company's NF-e controller (Config->CriarControladorNFe).
    using TConsultaGTIN = std::function<std::unique_ptr<TKitXmlDocument>(const QString& GTIN)>;
    static void DefinirConsulta(TConsultaGTIN Consulta);

    // "&Consultar": the query of the field's GTIN.
    void ExecutarConsulta();
    IBundlePtr Dados() const { return FDados; }

    TztEdit* edtCodBarras{};
    QPlainTextEdit* memResultado{};
    QGroupBox* grpConfiguracoes{};
    QLabel* lblPastaSchemas{};
    QLabel* lblUFSefaz{};
    QLabel* lblNumSerieCert{};
    TztEdit* edtDescricaoQuindora{};
    TztEdit* edtNCMQuindora{};
    TztEdit* edtCESTQuindora{};

protected:
    void FormShow() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CriarComponentes();
    IBundlePtr FDados = std::make_shared<TBundle>();
};
