// Unit fmDlgPesquisa: the base of the modal search dialogs. The user picks a
// search field, types a text, searches, browses the rows and confirms one;
// the concrete dialog builds the SQL and says what it returns. The typed
// text reaches the statement only as a bound parameter.
#pragma once

#include "fmDlgOkCancelHelpApp.h"
#include "uPesquisaComum.h"

#include <DB.h>
#include <IBDatabase.h>
#include <ztIBQuery.h>

#include <QMap>
#include <QString>
#include <QVariant>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QLabel;
class QStatusBar;
class QToolButton;
class TColumn;
class TztDBGrid;
class TztEdit;

class TfrmDlgPesquisa : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisa(QWidget* Owner = nullptr);
    ~TfrmDlgPesquisa() override;  // FormDestroy: the grid's layout file is written

    // F2 to F8 pick the search fields at positions 0 to 6; replaces the dialog
    // base's Enter and Ctrl+Enter rules.
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    // Into panel Indice, or every panel for -1; painted at once.
    void SetTextoStatus(int Indice, const QString& Texto);
    // A panel after the three of every search, numbered on from 3.
    QLabel* AdicionarPainelStatus(int Largura);
    QString TextoStatus(int Indice) const;
    // "Pesquisas." and the form's name from its fourth character.
    QString ChaveUltimaPesquisa() const;
    // The grid's layout file: the form's name without its first six
    // characters, ".col", in the current folder.
    QString ArquivoColunas() const;

    // The caller reads the chosen row from Query1 until it frees the dialog.
    // The transaction is declared first so the queries go before it.
    TIBTransaction IBTransaction1;
    TztIBQuery Query1;
    TztIBQuery Query2;
    TDataSource DataSource1;
    QString OrdemAtual;

    QLabel* lblCampo{};
    QComboBox* cboCampo{};
    QLabel* lblWhat{};
    TztEdit* edtWhat{};
    TztButton* btnPesquisar{};
    QCheckBox* chkContarRegistros{};
    QWidget* DBNavigator1{};
    TztDBGrid* DBGrid1{};
    QStatusBar* StatusBar1{};

protected:
    // Refuses a search by showing its own message and raising EAbort.
    virtual void ValidarPesquisa() {}
    // Fills Query1's Campos, Tabelas and Condicoes (and usually OrdemAtual);
    // typed values go in through DefinirParametro.
    virtual void MontarSQL() {}
    virtual QString CampoOrdenacao(TColumn& Column);
    // Sets the search text's length, characters and style for the field.
    virtual void CampoAlterado() {}
    virtual void AlternarOrdenacao(TColumn& Column);
    virtual void AposPesquisar();
    virtual void ExecutarPesquisa();
    virtual void CarregarUltimaPesquisa();
    virtual void SalvarUltimaPesquisa();

    // The value of a ":Nome" parameter of the conditions; kept until the
    // next search, so re-ordering and counting bind the same values.
    void DefinirParametro(const QString& Nome, const QVariant& Valor);
    // Like's rule: a text without "%" gets one appended (a prefix match).
    static QString TextoLike(const QString& Texto);
    // One grid column: the field, its title and width (0 or less: the grid's).
    struct TColunaGrade {
        const char* Campo;
        const char* Titulo;  // UTF-8
        int Largura;
    };
    // The grid's columns, in this order, instead of whatever it had.
    void DefinirColunas(std::initializer_list<TColunaGrade> Colunas);
    // Where descendants put controls of their own, between the search line
    // and the grid; it has no layout until one is given.
    QWidget* AreaDetalhes() const { return FDetalhes; }

    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    void cboCampoChange();
    void edtWhatChange();
    void edtWhatEnter();
    // True when the key was taken.
    bool edtWhatKeyDown(Word Key);
    void btnPesquisarClick();
    void btnOkClick();
    void DBGrid1DblClick();
    void DBGrid1Enter();
    void DBGrid1Exit();
    bool DBGrid1KeyPress(QChar Key);
    void DBGrid1TitleClick(TColumn& Column);
    void Query1BeforeOpen();
    void Query1AfterOpen();
    void Query1AfterClose();

private:
    void CriarComponentes();
    void AplicarParametros(TztIBQuery& Query) const;
    bool TemLinhas() const;
    TPesquisaComum FComum;
    QWidget* FDetalhes{};
    QMap<QString, QVariant> FParametros;
};
