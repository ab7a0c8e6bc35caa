// Unit fmDlgExportarXMLPorPeriodo: "Exportar XML's Para Distribuição": every
// issued NF-e, NFC-e and CF-e of a period written as distribution XML files
// into a folder, by month ("yyyy.mm") and model when asked. The choices are
// station settings, read at opening and written back when the dialog goes.
#pragma once

#include <fmDlgGeneric.h>

class QCheckBox;
class QLabel;
class QProgressBar;
class TfmePeriodo;
class TztButton;
class TztEdit;

class TfrmDlgExportarXMLPorPeriodo : public TfrmDlgGeneric {
    Q_OBJECT
public:
    explicit TfrmDlgExportarXMLPorPeriodo(QWidget* Owner = nullptr);
    ~TfrmDlgExportarXMLPorPeriodo() override;

    // Shows the dialog modally and frees it.
    static void Executar();

    void btnExportarClick();
    void btnInterromperClick();
    void btnPastaClick();
    // Looks the code up and shows its description; a code that is not found
    // clears it and raises "CFOP não cadastrado.". An empty field means
    // every CFOP and is no error.
    void edtCFOPExit();
    // Busy: "&Exportar" and "&Fechar" disabled, "&Interromper" enabled and default.
    bool Ocupado() const { return FOcupado; }

    TfmePeriodo* fmePeriodo{};
    TztEdit* edtPasta{};
    TztButton* btnPasta{};
    QCheckBox* chkOrganizarMesModelo{};
    QCheckBox* chkNFe{};
    QCheckBox* chkNFCe{};
    QCheckBox* chkCFe{};
    QCheckBox* chkCancelados{};
    QCheckBox* chkFortes{};
    TztEdit* edtCFOP{};
    TztEdit* edtDescCFOP{};
    QProgressBar* pbProgresso{};
    QLabel* lblStatus{};
    TztButton* btnExportar{};
    TztButton* btnInterromper{};
    TztButton* btnFechar{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void LerConfiguracoes();
    void GravarConfiguracoes();
    void DefinirOcupado(bool Valor);

    bool FOcupado = false;
    bool FInterromper = false;
};
