// Unit fmDlgPropTitulo: the modal dialog in which one title is shown and
// settled, cancelled, reversed, deleted or corrected. The base owns the
// screen, the four actions, the paid-value arithmetic, the partial-payment
// question, the change snapshot and the order of the OK step (the rules'
// write, commit, authentication); the money of a settle, cancellation,
// reversal or deletion and its right are the rules object's
// (uOperacoesTitulo.h) that the receivable and payable descendants create;
// they own the correction and the interest and fine of a settlement.
#pragma once

#include <fmDlgOkCancelHelp.h>

#include <ActnList.h>
#include <Currency.h>
#include <DB.h>
#include <IBQuery.h>
#include <IBUpdateSQL.h>
#include <dmConnection.h>
#include <uOperacoesTitulo.h>

#include <QString>
#include <QVariant>

#include <memory>

class QLabel;
class TDBEdit;
class TDBLookupComboBox;
class TztDbValueCombobox;
class TztEdit;
class TztHyperText;
class QPushButton;
class QToolButton;

class TfrmDlgPropTitulo : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    ~TfrmDlgPropTitulo() override;

    // Reads the title Id with the SQL the caller set, and shows the dialog
    // modally; "Título não encontrado" when there is none.
    void ExibirTitulo(int Id);
    // A correction-only dialog of class T on the title Id of "R" receivables
    // or payables: the action links and the account are hidden.
    template <class T>
    static void AlterarTitulo(int Id, const QString& Tipo) {
        TFormPtr<T> dialogo(TForm::Create<T>());
        dialogo->PrepararAlteracao(Id, Tipo);
        dialogo->ExibirTitulo(Id);
    }
    // The invoice holding a receivable of that document; -1 when none.
    static int FaturaDoTitulo(const QString& Documento, const QString& Empresa);
    // Reads the title Id on "from contasreceber" ("R") or "from contaspagar".
    void DefinirTitulo(int Id, const QString& Tipo);

    void HabilitarCamposBaixa(bool Habilitar);
    void ExibirContasFinanceiras();
    // F3 in the interest, fine or discount box during a settle: the amount
    // from a percentage of the face value.
    void PedirPercentual(TDBEdit* Caixa);
    // The complementary remarks of the title (TfrmDlgDadosAdcNF).
    void spdObsComplementarClick();

    virtual void actBaixarExecute();
    virtual void actCancelarExecute();
    void actExtornarExecute();
    virtual void actExcluirExecute();
    virtual void btnOkClick();
    void btnCancelaClick();

    int Operacao() const { return FOperacao; }
    // Shows financial account Conta in dlcbContas (none for Null or an unknown one).
    void MostrarConta(const QVariant& Conta);
    TDataSet& Dados() { return Titulos; }
    IConnectionSession* Sessao() const { return FSessao.get(); }

    QLabel* lblTipoDoc{};
    TztDbValueCombobox* cboTipoDoc{};
    TDBEdit* dbeDocumento{};
    TDBEdit* dbeDesdobramento{};
    QLabel* lblResponsavel{};
    TDBEdit* dbeResponsavel{};
    TztEdit* edtNome{};
    TDBEdit* dbeBanco{};
    QLabel* lblAgencia{};
    TDBEdit* dbeAgencia{};
    QLabel* lblConta{};
    TDBEdit* dbeConta{};
    QLabel* lblCheque{};
    TDBEdit* dbeCheque{};
    TDBEdit* dbeDataEmissao{};
    TDBEdit* dbeDataVencto{};
    TDBEdit* edtDataVenctoReal{};
    TDBEdit* dbeValorNominal{};
    TDBEdit* edtVrOriginal{};
    TDBEdit* dbeJuros{};
    TDBEdit* dbeMulta{};
    TDBEdit* dbeDesconto{};
    TDBEdit* edtVrAbatimento{};
    TDBEdit* dbeValorPago{};
    TDBEdit* dbeDataPgto{};
    TztDbValueCombobox* dvcbStatus{};
    TztDbValueCombobox* dvcbSituacao{};
    TDBEdit* dbeObservacoes{};
    TDBLookupComboBox* dlcbCategoria{};
    TDBLookupComboBox* dlcbNota{};
    QLabel* lblContas{};
    TDBLookupComboBox* dlcbContas{};
    QLabel* lblContasFinanceirasOrigem{};
    TDBLookupComboBox* dlcbContasFinanceirasOrigem{};
    QLabel* lblContasFinanceirasDestino{};
    TDBLookupComboBox* dlcbContasFinanceirasDestino{};
    QToolButton* spdObsComplementar{};
    QLabel* lblLegendaAVencer{};
    QLabel* lblLegendaAtrasado{};
    QPushButton* hypBaixar{};
    QPushButton* hypCancelar{};
    QPushButton* hypExtornar{};
    QPushButton* hypExcluir{};
    TActionList ActionList1;
    TAction* actBaixar{};
    TAction* actCancelar{};
    TAction* actExtornar{};
    TAction* actExcluir{};

protected:
    explicit TfrmDlgPropTitulo(QWidget* Owner = nullptr);

    // Called by the settle action after the edit began, before the paid
    // value is computed: the receivable dialog writes JUROS and MULTA.
    virtual void AntesDeBaixar() {}
    // ESecurityError naming the right Operacao (an operation of the enum)
    // needs: asked when the action starts, and again by the rules' write.
    void ExigirDireitoDaOperacao(int Operacao) const;
    // Before the rules write Operacao: the descendant's history of changes.
    virtual void AntesDeGravar(int) {}
    // Hands the rules what only the screen knows: the chosen account and
    // the holder as the log lines write it.
    void PrepararRegras();
    // The invoice that holds the title, which then can be neither cancelled
    // nor deleted; -1 when none. The receivables look the document up.
    virtual int FaturaLigada() { return FaturaDoTitulo(Texto("DOCUMENTO"), Texto("ACODEMPRESA")); }
    // Where the descendant does the business work of the operation; an
    // Abort leaves everything as it was.
    virtual void TitulosBeforePost(TDataSet&) {}
    virtual void TitulosAfterOpen(TDataSet& DataSet);
    virtual void TitulosBeforeEdit();
    virtual void DSTitulosDataChange(TField* Field);
    void FormShow() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void AfterConstruction() override;
    void DSTitulosStateChange();
    void PrepararAlteracao(int Id, const QString& Tipo);
    // Amounts farther apart than the tolerance of money comparisons (0,0001).
    static bool Difere(Currency A, Currency B);
    // The account chosen in dlcbContas; Null when none.
    QVariant ContaEscolhida() const;
    QString Texto(const char* Campo) const;
    Currency Valor(const char* Campo) const;
    // The kinds a title is paid or received as: the shared table without
    // "A Faturar", type H named "Contra Cheque".
    void ListarTiposDocumento();
    // The holder's search button, beside its name.
    QToolButton* NovoBotaoPesquisa(const char* Nome);
    // Refusals inside the post: the warning, then a silent abort that leaves
    // the dialog in edit state with what was typed.
    [[noreturn]] static void Recusar(const QString& Mensagem);
    // How the change log writes an old value that was empty, and an amount.
    static QString Vazio(const QString& Texto);
    static QString Dinheiro2(Currency Valor);
    // A row of the dialog's grid.
    void AdicionarLinha(const QString& Rotulo, std::initializer_list<QWidget*> Controles, QLabel** Label = nullptr);
    QWidget* Grade() const { return FGrade; }

    // The values when the edit began, compared by the history of a correction.
    struct TInstantaneo {
        Currency ValorNominal, Juros, Multa, Desconto, Abatimento, ValorOriginal;
        QString Documento, Desdobramento, CategoriaId, Categoria, Banco, Agencia, Conta, Cheque, Emissao, Vencimento,
            Observacao, Situacao, NomeSituacao, Nome;
    } FInstantaneo;

    // The dialog's read-write transaction: the connection's shared one only reads.
    IConnectionSessionPtr FSessao;
    TIBQuery Titulos;
    // The money of the actions on Titulos; the descendant's kind.
    std::unique_ptr<TOperacoesTitulo> FRegras;
    TIBUpdateSQL IBUpdateSQL1;
    TDataSource DSTitulos;
    TIBQuery Categorias;
    TDataSource DSCategorias;
    TIBQuery qryContas;
    TDataSource DSContas;
    TIBQuery qry_Notas;
    TDataSource DSNotas;
    // The ledger accounts of customer personalisation 4: where a settlement
    // goes (the cash and the collection agents' accounts) and where it comes from.
    TIBQuery qryContasFinanceiras;
    TDataSource DSContasFinanceiras;
    TIBQuery qryContasFinanceirasOrigem;
    TDataSource DSContasFinanceirasOrigem;
    int FOperacao = opNenhuma;
    int ContaDebitoCtb = 0;
    int ContaCreditoCtb = 0;
    bool FRecalculando = false;
    bool FAplicando = false;

private:
    void CriarComponentes();
    void Colorir();
    QWidget* FGrade{};
    int FLinha = 0;
};
