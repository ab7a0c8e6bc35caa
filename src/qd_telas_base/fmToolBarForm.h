// The record-maintenance base of the MDI screens: a title bar that follows the
// caption, the toolbar of dataset actions with their enabling rules, a
// one-record copy buffer, the question about unsaved changes on close, the
// shortcuts and the key filters the concrete forms attach to their edits.
// The action hub decides whether a screen opens at all; the rights to include,
// save and delete are tested again here, when the write is asked for.
#pragma once

#include <ActnList.h>
#include <DB.h>
#include <Forms.h>

#include <QList>
#include <QVariant>

class QLabel;
class QToolBar;
class QToolButton;
class TPermissoes;

class TfrmToolBarForm : public TForm {
    Q_OBJECT
public:
    QLabel* pnlTituloDaJanela{};
    QToolBar* MainToolBar{};
    QToolButton* tbVoltar{};
    QToolButton* tbAvancar{};
    QToolButton* tbIncluir{};
    QToolButton* tbSalvar{};
    QToolButton* ToolButton1{};
    QToolButton* ToolButton2{};
    QToolButton* tbExcluir{};
    QToolButton* tbCancelar{};
    QToolButton* tbLocalizar{};
    QToolButton* tbImprimir{};
    QToolButton* tbFechar{};
    QToolButton* tbAjuda{};
    TDataSource DSDados;
    TActionList ActionList1;
    TAction* actDataSetDelete{};
    TAction* actDataSetCancel{};
    TAction* actDataSetInsert{};
    TAction* actDataSetPost{};
    TAction* actCopiar{};
    TAction* actColar{};
    TAction* actImprimir{};

    // Unsaved changes: an edit in progress, or changes a cached-update or
    // client dataset still holds.
    bool ExistemAlteracoes() const;
    // True while the copy buffer is written back: concrete forms skip their
    // field-change reactions then.
    bool Colando() const { return FColando; }

    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void FormKeyPress(QChar& Key) override;

    // Key filters the concrete forms attach to their edits with InstalarFiltro;
    // a refused character becomes a null one (and the computer beeps).
    void SomenteNumerosKeyPress(QChar& Key);
    void FoneKeyPress(QChar& Key);
    void DataKeyPress(QChar& Key);
    void ObservacaoKeyPress(QChar& Key);
    void PalavraKeyPress(QChar& Key);
    void AlfanumericoKeyPress(QChar& Key);
    void PercentualKeyPress(QChar& Key);
    void ReferenciaKeyPress(QChar& Key);
    void LocalizacaoKeyPress(QChar& Key);
    void NomesKeyPress(QChar& Key);
    void NomesMaiusculosKeyPress(QChar& Key);
    // Addresses on the web (e-mail, site, social networks) are typed in lower case.
    void MinusculasKeyPress(QChar& Key);
    using TFiltroTecla = void (TfrmToolBarForm::*)(QChar& Key);
    // Runs Filtro on every character typed into Controle.
    void InstalarFiltro(QWidget* Controle, TFiltroTecla Filtro);

    // Runs the enabling rules now (the idle cycle runs them too).
    void AtualizarAcoes() { ActionList1.UpdateActions(); }

protected:
    explicit TfrmToolBarForm(QWidget* Owner = nullptr);

    void FormCreate() override;
    void FormCloseQuery(bool& CanClose) override;
    void FormClose(TCloseAction& Action) override;

    // Called by the concrete forms' delete before the record goes (their audit line).
    virtual void AntesExcluir() {}
    virtual void CopiarRegistro();
    virtual void ColarRegistro();
    virtual void AbrirDados();

    // The executions of the dataset actions; registry bases replace some.
    virtual void Incluir();
    virtual void Gravar();
    virtual void Excluir();
    virtual void Cancelar();

    TDataSet* DadosVinculados() const { return DSDados.DataSet(); }

    // The program code (the rights table's key) whose rights the include,
    // save and delete actions need; the concrete form sets it. A form without
    // one has no right of its own to test.
    void SetChavePrograma(const QString& Chave) { FChavePrograma = Chave; }
    const QString& ChavePrograma() const { return FChavePrograma; }
    // ESecurityError "Acesso negado" unless the logged-on user holds the right
    // Teste on ChavePrograma().
    void ExigirDireitoDoPrograma(bool (TPermissoes::*Teste)(const QString&) const) const;
    // What a save of the bound dataset needs: the include right while a new
    // record is typed (or taken up again after a refused save), the change
    // right otherwise.
    void ExigirDireitoDeGravar() const;
    // A new record being typed: inserting, or editing a row whose insert is
    // still pending because its save was refused.
    bool IncluindoRegistro() const;
    // Puts a panel of the concrete form under the toolbar, above the free space.
    void AdicionarAoCorpo(QWidget* Painel);

    // After a refused save the row stays pending as typed; it goes back into
    // edit so the form keeps showing it for correction, and a close or
    // another code still asks before dropping it.
    virtual void RetomarEdicao();

private:
    void CriarComponentes();
    QToolButton* NovoBotao(const char* Nome, const QString& Legenda, const QString& Dica, int Imagem);
    void ColarClick();
    void Navegar(bool Avancar);
    QString FChavePrograma;
    QList<QVariant> FBuffer;
    bool FBufferVazio = true;
    bool FColando = false;
};

// A plain MDI child without a toolbar: the base of the query screens.
class TfrmCustomMDI : public TForm {
    Q_OBJECT
public:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    explicit TfrmCustomMDI(QWidget* Owner = nullptr);
    void FormCreate() override;
    void FormClose(TCloseAction& Action) override;
};
