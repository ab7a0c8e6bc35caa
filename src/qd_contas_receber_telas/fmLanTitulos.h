// Unit fmLanTitulos: the screen on which titles are typed one after another.
// It always holds one new title; a save validates it (or the series of
// instalments generated from it), writes and commits it, and lists it on the
// right with a running total. A cheque reader typing as a keyboard fills the
// cheque's bank data. The descendants (receivables, payables) give the query
// its SQL, update statements and id, and fill the virtual operations.
#pragma once

#include <fmToolBarForm.h>

#include <Currency.h>
#include <IBQuery.h>
#include <IBUpdateSQL.h>
#include <System.h>
#include <dmConnection.h>

#include <QString>
#include <QTimer>

#include <memory>

class QLabel;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;
class TBancos;
class TCategorias;
class TDBEdit;
class TDBLookupComboBox;
class TSpeedButton;
class TztButton;
class TztDbValueCombobox;
class TztEdit;
class QComboBox;

// One row of the list of titles saved since the screen opened.
struct TTituloRec {
    int ID = 0;
    QString Documento;
    QString Desdobramento;
    QString Nome;
    TDateTime Vencto;  // date part only
    Currency Valor;
};

// Positions of the frequency combo.
enum TFrequenciaParcelas { fpUnico = 0, fpQuinzenal = 1, fpMensal = 2, fpOutro = 3 };

class TfrmLanTitulos : public TfrmToolBarForm {
    Q_OBJECT
public:
    ~TfrmLanTitulos() override;

    // The due date of instalment P (0 for the first) of a series whose first
    // instalment is due on D1; Dias is the interval of "Outro".
    static TDateTime VencimentoParcela(int Frequencia, TDateTime D1, int P, int Dias);
    // The suffix of instalment P: P + 1, or the letter "A" + P. A letter past
    // "Z" raises EValidationError: the code page's next characters are no
    // suffix anyone can type or read back.
    static QString SufixoParcela(int P, bool Numerico);
    // The cheque number of instalment P + 1 from the first one's text: the
    // number plus P + 1, zero-padded to the text's length.
    static QString ChequeParcela(const QString& Primeiro, int P);

    int Frequencia() const;
    int QtdeParcelas() const;
    Currency ContaTotal() const { return FContaTotal; }
    TDataSet& Dados() { return Titulos; }

    virtual void btnSalvarClick();
    void FormKeyPress(QChar& Key) override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void Timer1Timer();
    bool LendoCheque() const { return FLendoCheque; }
    // Opens the title of a row of the list for correction (a double click).
    void EditarTituloDaLista(QTreeWidgetItem* Item);
    // Sorts the list by column C, then flips that column's direction.
    void lvwTitulosColumnClick(int C);

    // The form's controls: their names are the contract with the descendants.
    QLabel* lblTipoDoc{};
    TztDbValueCombobox* cboTipoDoc{};
    QLabel* lblDocumento{};
    TDBEdit* dbeDocumento{};
    QLabel* lblDesdobramento{};
    TDBEdit* dbeDesdobramento{};
    QLabel* lblCategoria{};
    TDBLookupComboBox* dlcbCategoria{};
    QLabel* lblResponsavel{};
    TDBEdit* dbeResponsavel{};
    TztEdit* edtNomeCredorDevedor{};
    QLabel* lblBanco{};
    TDBLookupComboBox* dbeBanco{};
    QLabel* lblNomeBanco{};
    QLabel* lblAgencia{};
    TDBEdit* dbeAgencia{};
    QLabel* lblConta{};
    TDBEdit* dbeConta{};
    QLabel* lblCheque{};
    TDBEdit* dbeCheque{};
    QLabel* lblDataEmissao{};
    TDBEdit* edtDataEmissao{};
    QLabel* lblDataVencto{};
    TDBEdit* edtDataVencto{};
    QLabel* lblValorNominal{};
    TDBEdit* edtValorNominal{};
    QLabel* lblObservacoes{};
    TDBEdit* dbeObservacoes{};
    QLabel* lblFrequencia{};
    QComboBox* cboFrequencia{};
    QLabel* lblQtdeParcelas{};
    QSpinBox* edtQtdeParcelas{};
    QLabel* lblDias{};
    QSpinBox* edtDiasPVencto{};
    QLabel* lblTitulosLancados{};
    QTreeWidget* lvwTitulos{};
    QLabel* lblTotal{};
    TztEdit* edtTotal{};
    QLabel* lblDespRec{};
    TztEdit* edtCodDespRec{};
    TSpeedButton* spdPesqDespRec{};
    TztEdit* edtDescDespRec{};
    QLabel* lblGrupoCtb{};
    TztEdit* edtCentroOrigemDespRec{};
    TztButton* btnSalvar{};
    TztButton* btnFechar{};
    QTimer Timer1;

protected:
    explicit TfrmLanTitulos(QWidget* Owner = nullptr);

    virtual void AdicionarTituloNaLista() = 0;
    virtual void AtualizarTituloNaLista() = 0;
    // Posts the title or its instalments; runs inside the save's transaction.
    virtual void GravarTitulo();
    // Warns and focuses the first faulty control; false then.
    virtual bool ValidarTitulo();
    virtual void AjustarCamposCheque();
    virtual void LimparDespRec();
    virtual void HabilitarResponsavel(bool Habilitar);
    // Called before each boleto title or instalment is posted.
    virtual void PreencherDadosBoleto() {}

    void FormCreate() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    void FormCloseQuery(bool& CanClose) override;
    void Cancelar() override;
    void Excluir() override;

    // The dataset events; descendants call the base first.
    virtual void TitulosNewRecord(TDataSet& DataSet);
    virtual void TitulosBeforePost(TDataSet& DataSet);
    virtual void DSDadosDataChange(TField* Field);
    virtual void TitulosAfterOpen(TDataSet&) {}
    void TitulosAfterPost();
    void TitulosBeforeEdit();
    void TitulosAfterCancel();

    // A row of the form's grid: a caption and its controls.
    void AdicionarLinha(QLabel* Rotulo, std::initializer_list<QWidget*> Controles);
    // The row of the list that holds the title Id; null when none.
    QTreeWidgetItem* ItemDoTitulo(int Id) const;
    // Writes the five columns of Item from the current record.
    void PreencherItem(QTreeWidgetItem* Item, const QString& Nome);
    // A new row of the list for the current record, its holder named Nome.
    void AdicionarItem(const QString& Nome);
    TTituloRec* Registro(QTreeWidgetItem* Item) const;
    void cboTipoDocChange();
    void cboFrequenciaChange();
    void NovoTitulo();
    QString CodigoTipoDoc() const;

    // The screen's read-write transaction: the connection's shared one only reads.
    IConnectionSessionPtr FSessao;
    TIBQuery Titulos;
    TIBUpdateSQL IBUpdateSQL1;
    TDataSource DSCategorias;
    TDataSource DSBancos;
    std::unique_ptr<TCategorias> FCategorias;
    std::unique_ptr<TBancos> FBancos;
    QString RaizContasDespRec;
    Currency FValorNominalAnterior;

private:
    void CriarComponentes();
    void ExibirCamposDespRec();
    void PesquisarDespRec();
    Currency FContaTotal;
    QString FLeituraCheque;
    bool FLendoCheque = false;
    bool FInserindo = false;
    QWidget* FGrade{};
    int FLinha = 0;
};
