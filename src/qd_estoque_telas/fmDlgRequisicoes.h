// Unit fmDlgRequisicoes: the small dialogs of the stock requisitions: a free
// note added to a requisition's history ("Lançamento do Histórico da
// Requisição"), the prompt for a requisition's number that runs a caller's
// action ("Escolha o documento") and the choice of the requisitions' printer.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QString>

#include <functional>

class QComboBox;
class QPlainTextEdit;
class QToolButton;
class TztEdit;

class TfrmDlgLancHistRequisicao : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgLancHistRequisicao(QWidget* Owner = nullptr);
    static void Abrir();

    // Leaving the number: the requisition's kind, requester and attendant;
    // ERecNotFoundError "Requisição não encontrada (%.6d)" for an unknown one.
    void edtNumeroExit();
    void spdFindClick();
    // Writes the note in a session of its own: "Histórico lançado com sucesso".
    void btnOkClick();

    TztEdit* edtNumero{};
    QToolButton* spdFind{};
    TztEdit* edtTipo{};
    TztEdit* edtRequisitante{};
    TztEdit* edtAtendente{};
    QPlainTextEdit* memObservacoes{};

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void Limpar();
};

class TfrmDlgGetNumRequisicao : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    using TAcao = std::function<void(TfrmDlgGetNumRequisicao& Dialogo)>;
    explicit TfrmDlgGetNumRequisicao(QWidget* Owner = nullptr);

    // Run on Ok with the dialog; the dialog stays open.
    void DefinirAoConfirmar(TAcao Acao) { FAoConfirmar = std::move(Acao); }
    int GetNumero() const;
    // Leaving the number: the kind, or ERecNotFoundError for an unknown one.
    void edtNumeroExit();
    void spdFindClick();
    void btnOkClick();

    TztEdit* edtNumero{};
    QToolButton* spdFind{};
    TztEdit* edtTipo{};

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    TAcao FAoConfirmar;
};

class TfrmDlgEscolheImpressoraRequisicao : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgEscolheImpressoraRequisicao(QWidget* Owner = nullptr);
    // The printer shown in the list.
    QString GetImpressora() const;
    // Keeps the shown printer for this user ("ImpressoraRequisicao").
    void btnOkClick();

    QComboBox* cbxImpressoras{};

protected:
    void FormCreate() override;
};
