// Unit fmConPagamentos: the query screen of the payable titles, on the
// titles console base: its search with the priority, note-number and
// document filters, the calculated columns and row colours, the payment
// dialog on a row, the two payables reports over the last search, and the
// bulk changes of situation, category and priority, settle-all and
// cancel-all. Every search, report and bulk change is of the current
// company, with what was typed bound.
#pragma once

#include <fmConTitulos.h>

#include <functional>

class TfrmDlgParamBaixaAutomatica;

class TfrmConPagamentos : public TfrmConTitulos {
    Q_OBJECT
public:
    explicit TfrmConPagamentos(QWidget* Owner = nullptr);
    ~TfrmConPagamentos() override;

    // The columns the document box searches, in the order of its kinds.
    enum TTipoDocumento { tdDocumento, tdNota, tdCheque, tdNossoNumero, tdObservacao, tdObsAdicional };

    // The note viewer lives above the console (the start-up sets it; unset,
    // "Abrir NF" stays disabled).
    struct TServicos {
        std::function<void(int NotaId)> AbrirNota;
    };
    static TServicos& Servicos();

    // The select list and FROM clause of every search.
    static const QString CamposConsulta;
    static const QString TabelasConsulta;

    void btnPesquisarClick() override;
    void dbgResultadosTitleClick(const QString& Campo) override;
    void ztQuery1CalcFields(TDataSet& DataSet) override;
    void ztQuery1AfterOpen() override;
    void cboStatusChange() override;
    void hypAlterarClick() override;
    void mnuExportarClick() override;
    void SalvarPerfilConsulta(QVariantMap& Perfil) override;
    void CarregarPerfil(const QVariant& Id) override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void chkPrioridadeClick();
    void edtClienteIDExit();
    void spdFindClienteClick();
    void dbgResultadosDblClick();
    // Position in the situation codes "OEVPC12D34567".
    void mnuOkClick(int Posicao);
    void relCPClick();
    void relCPDataClick();
    void BaixarTodos1Click();
    void CancelarTodos1Click();
    void Categorias1Click();
    void Categorias2Click();
    // 1 high, 2 medium, 3 low, to the marked rows.
    void MudarPrioridade(int Prioridade);

    QCheckBox* chkPrioridade{};
    QComboBox* cboPrioridade{};
    QCheckBox* chkNotaFiscal{};
    TztEdit* edtNotaFiscal{};
    QComboBox* cboTipoDocumento{};
    QMenu* popImprimir{};
    QAction* relCP{};
    QAction* relCPData{};
    QList<QAction*> mnuSituacoes;  // by position in the situation codes
    QAction* BaixarTodos1{};
    QAction* CancelarTodos1{};
    QAction* Categorias1{};
    QAction* Categorias2{};
    QList<QAction*> mnuPrioridades;  // "Alta", "Média", "Baixa"

protected:
    void FormCreate() override;
    QString LinhasDosTotais(const QString& Resultado, QVariantMap& Valores) const override;

private:
    void CriarComponentes();
    void CriarMenus();
    bool ResultadoVazio();
    QString FArquivoColunas;
};
