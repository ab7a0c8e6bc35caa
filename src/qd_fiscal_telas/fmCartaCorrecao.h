// Unit fmCartaCorrecao: "Controle de Cartas de Correções": the correction
// letters (CC-e, event 110110) of one issued NF-e or NFC-e, found by its
// access key. Corrections are written ('A'), registered at SEFAZ ('R', for
// good) and printed through the DANFE program; a note takes at most 20, and
// a new one only follows a registered one.
#pragma once

#include <fmDlgOkCancelHelp.h>

#include <ActnList.h>
#include <DB.h>
#include <IBQuery.h>

class QToolButton;
class TDBGrid;
class TztEdit;

class TfrmCartaCorrecao : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    static constexpr int MaximoCorrecoes = 20;
    static constexpr int LimiteTexto = 1000;

    explicit TfrmCartaCorrecao(QWidget* Owner = nullptr);
    ~TfrmCartaCorrecao() override;

    // Opens the screen empty, modally, and frees it.
    static void Executar();
    // The note of the key loaded before the screen shows; a refused key or a
    // note not found reaches the caller and nothing is shown. The user needs
    // the right of the main menu's action ("CARTA_CORRECAO") from any caller.
    static void ExecutarPorChave(const QString& ChaveAcesso);
    // 44 characters once trimmed, a valid key, of model 55 or 65.
    static void ValidarChaveAcesso(const QString& Chave);

    // Key check and the note of the key; ERecNotFoundError "Nota não encontrada".
    void CarregarNota();
    bool NotaCarregada() const { return qryNota.Active() && !qryNota.IsEmpty(); }

    void actIncluirExecute();
    void actAlterarExecute();
    void actExcluirExecute();
    void actRegistrarExecute();
    void actImprimirExecute();
    void spdPesquisarClick();
    void edtChaveAcessoExit();

    TActionList ActionList1;
    TAction* actIncluir{};
    TAction* actAlterar{};
    TAction* actExcluir{};
    TAction* actRegistrar{};
    TAction* actImprimir{};

    TIBQuery qryNota;
    TIBQuery qryCorrecoes;
    TDataSource dsCorrecoes;

    TztEdit* edtChaveAcesso{};
    QToolButton* spdPesquisar{};
    TztEdit* edtParticipante{};
    TztEdit* edtValorTotal{};
    TztEdit* edtDataEmissao{};
    TztEdit* edtTipo{};
    TztEdit* edtStatus{};
    TDBGrid* dbgCorrecoes{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void CriarAcoes();
    void AtualizarAcoes();
    void MostrarNota();
    // The corrections again from the database, on the row of Sequencial (the last without one).
    void ReabrirCorrecoes(const QVariant& Sequencial = QVariant());
    bool CorrecaoRegistrada();
    // The text dialog with Texto; false when cancelled.
    bool PedirTexto(QString& Texto);
};
