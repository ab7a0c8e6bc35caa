// Unit fmConRecebimentos: the query screen of the receivable titles, on the
// titles console base: its search, filters, calculated columns, row colours,
// rights and keys, the reports, the bulk settlement and category changes,
// and the documents, remittance and boletos it hands the selected titles to.
// Every search, report criterion and bulk change is of the current company,
// with the typed values bound.
#pragma once

#include "fmConTitulos.h"

#include <QStringList>

#include <functional>

class QButtonGroup;
class QRadioButton;
class TfrmDlgParamBaixaAutomatica;

class TfrmConRecebimentos : public TfrmConTitulos {
    Q_OBJECT
public:
    explicit TfrmConRecebimentos(QWidget* Owner = nullptr);
    ~TfrmConRecebimentos() override;

    // The document kinds of the combo beside "Documento".
    enum TTipoDocumento { tdDocumento, tdPedido, tdDFOrigem, tdDFVinculado, tdCheque, tdNossoNumero, tdObservacao,
                          tdObsAdicional, tdVendedorNome, tdVendedorApelido, tdNSU, tdRedeAdq, tdNomeAdm, tdAutorizacao };

    // The note viewer the console opens lives above it (the start-up sets it;
    // unset, "Abrir NF" stays disabled).
    struct TServicos {
        std::function<void(int VendaId)> AbrirNota;
    };
    static TServicos& Servicos();

    void btnPesquisarClick() override;
    void dbgResultadosTitleClick(const QString& Campo) override;
    void ztQuery1CalcFields(TDataSet& DataSet) override;
    void ztQuery1AfterOpen() override;
    void cboTipoDocChange() override;
    void cboStatusChange() override;
    void chkStatusClick() override;
    void hypAlterarClick() override;
    void mnuExportarClick() override;
    void actGerarRemessaExecute() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void cboTipoDataChange();
    void edtClienteIDExit();
    void edtEmitenteIDExit();
    void edtCod_VendedorExit();
    void spdFindClienteClick();
    void spdFindEmitenteClick();
    void spdFindVendedorClick();
    void dbgResultadosDblClick();
    void mnuOkClick(int Posicao);
    void PopupMenu1Change();
    void relCRClick();
    void relCRDetalhadoClick();
    void relCRBaixadosDataClick();
    void BaixarTodos1Click();
    void Categorias1Click();
    void Categorias2Click();
    void mnuRenegociarTitulosClick();
    void actEmitirBoletoKitExecute();
    void actImprimirBoletosDosSelecionadosExecute();

    QCheckBox* chkEmitente{};
    TztEdit* edtEmitenteID{};
    TztEdit* edtNomeEmitente{};
    QToolButton* spdFindEmitente{};
    QCheckBox* chkVendedor{};
    TztEdit* edtCod_Vendedor{};
    TztEdit* edtNomeVendedor{};
    QToolButton* spdFindVendedor{};
    QCheckBox* chkBloqueados{};
    QComboBox* cboOrigemData{};
    QComboBox* cboTipoDocumento{};
    QRadioButton* rbEnderecoPrincipal{};
    QRadioButton* rbEnderecoSecundario{};
    QCheckBox* chkSubTotal{};
    TztHyperText* hypCircular{};
    TztHyperText* hypCarnePreImpresso{};
    TztHyperText* hypCarne{};
    TztHyperText* hypImprimirBoletos{};
    TztHyperText* hypDuplicatasPreImp{};
    TztHyperText* hypFatura{};
    TztHyperText* hypDuplicata{};
    TztHyperText* hypPromissorias{};
    TztHyperText* hypRecibo{};
    TztHyperText* hypDuplicatas2{};
    TztHyperText* hypOutro{};
    QMenu* popImprimir{};
    QAction* relCR{};
    QAction* relCRDetalhado{};
    QAction* relCRBaixadosData{};
    QList<QAction*> mnuSituacoes;  // by position in the situation codes
    QAction* BaixarTodos1{};
    QAction* mnuRenegociarTitulos{};
    QAction* Categorias1{};
    QAction* Categorias2{};
    TAction* actEmitirBoletoKit{};
    TAction* actImprimirBoletosDosSelecionados{};
    TAction* actPropRecbtoEletr{};

protected:
    void FormCreate() override;
    QString LinhasDosTotais(const QString& Resultado, QVariantMap& Valores) const override;

private:
    void CriarComponentes();
    void CriarMenus();
    void CriarLinks();
    // The titles marked in the grid, in the order they were marked: (ID, TIPO_DOC trimmed).
    QList<QPair<int, QString>> Marcados();
    // The marked boletos after the questions the operations ask; empty when it ends.
    QList<int> BoletosMarcados(const QString& Pergunta, const QString& Nenhum, const QString& Titulo);
    // Prefills the settlement dialog from the console.
    void PrepararBaixa(TfrmDlgParamBaixaAutomatica& Dialogo);
    // The slips of Boletos output as the user chooses, then told where they went.
    void EmitirBoletos(const QList<int>& Boletos, bool PermitirEmail);
    QString FArquivoColunas;
    QString FPastaBoletos;  // the folder chosen last for the slips' files
};
