// Unit fmDlgExportadorACFiscal: "Exportador para Fortes AC Fiscal": the
// period, the sections and the establishment's tax parameters of one export
// to the accounting package's import file (layout "111"), kept between runs
// in the user's settings; the run's warnings and errors below the dialog.
#pragma once

#include <fmDlgGeneric.h>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class TfmePeriodo;
class TztButton;
class TztEdit;

class TfrmDlgExportadorACFiscal : public TfrmDlgGeneric {
    Q_OBJECT
public:
    explicit TfrmDlgExportadorACFiscal(QWidget* Owner = nullptr);
    ~TfrmDlgExportadorACFiscal() override;

    // Shows the dialog modally and frees it.
    static void Exibir();

    // Validates, runs the export and shows its messages; a refused entry
    // shows its message and writes nothing.
    void btnExportarClick();
    void btnPastaClick();
    void btnSalvarInfoClick();
    // The name is selected without its ".fs", ready to be typed over.
    void edtArqSaidaEnter();
    // Entering the end date puts it on the last day of the start's month.
    void edtFinEnter();
    // The section rules, as a click on each box runs them.
    void chkProdutosClick();
    void chkParticipantesClick();
    void chkDocumentoClick(QCheckBox* Clicada);
    void chkImpInventarioClick();

    static QString ChaveRegistro();

    QLabel* lblTitulo{};
    TztEdit* edtDiretorioSaida{};
    TztButton* btnPasta{};
    TztEdit* edtArqSaida{};
    TztEdit* edtEmpresa{};
    TztEdit* edtComentario{};
    TztEdit* edtEstabelecimento{};
    TfmePeriodo* fmePeriodo{};
    QCheckBox* chkCupons{};
    QCheckBox* chkNotas{};
    QCheckBox* chkParticipantes{};
    QCheckBox* chkExportarNFE{};
    QCheckBox* chkConhecimentos{};
    QRadioButton* rbEntrada{};
    QRadioButton* rbSaida{};
    TztEdit* edtCFOP_NFS_Ent{};
    TztEdit* edtCFOP_NFS_Sai{};
    TztEdit* edtCodServico{};
    TztEdit* edtCodAtividade{};
    TztEdit* edtNumEcf{};
    QCheckBox* chkImpInventario{};
    TztEdit* edtDataBaseInventario{};
    QComboBox* cboInventario{};
    QRadioButton* rbCompra{};
    QRadioButton* rbVenda{};
    QRadioButton* rbCusto{};
    QComboBox* cbxMotivoInventario{};
    QCheckBox* chkProdutos{};
    QCheckBox* chkUsarCodFortes{};
    TztEdit* edtGrupo{};
    TztEdit* edtGeneroProdutos{};
    QComboBox* cboCSTIPI{};
    QCheckBox* chkLucroRealOuPresumido{};
    QCheckBox* chkInformaItensDocumentos{};
    QCheckBox* chkInformaPisCofins{};
    QCheckBox* chkAliquotaEspecificaPisCofins{};
    TztButton* btnExportar{};
    QLabel* lblStatus{};
    QWidget* pnlInfo{};
    QPlainTextEdit* mmoInfo{};
    TztButton* btnSalvarInfo{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void CarregarInventarios();
    void LerConfiguracoes();
    // Every field enabled as the checked boxes say, no box changed.
    void AtualizarHabilitados();
    // A document section is chosen: the period applies.
    bool Documentos() const;
    // A section whose lines carry the establishment is chosen.
    bool PedeEstabelecimento() const;
    // Each section's own fields, enabled while its box is checked.
    void HabilitarNotas();
    void HabilitarInventario();
    void HabilitarProdutos();
    // Products are chosen exactly with notes, receipts or the inventory; their rule runs.
    void ProdutosPelasSecoes();
    void GravarConfiguracoes();
    QList<QCheckBox*> Caixas() const;
    void Status(const QString& Texto);
    // The first failed check's message, or empty when the entries can run.
    QString Validar() const;
};
