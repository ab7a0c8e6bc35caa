// Unit fmDlgEscolheFornecedorItensCotacao: "Fornecedor": the suppliers to add
// to every item of a quotation, each with a valid CNPJ and e-mail, none twice.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QJsonObject>

class QLabel;
class QToolButton;
class QTreeWidget;
class TztEdit;

class TfrmDlgEscolheFornecedorItensCotacao : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgEscolheFornecedorItensCotacao(QWidget* Owner = nullptr);

    // On OK: {"data": [{"acodfornecedor", "arazaosocial", "afantasia"}, …]} in the order chosen.
    static bool Escolher(QJsonObject& Dados);
    QJsonObject Escolhidos() const;

    // Leaving the code: the supplier's name, or "Fornecedor não cadastrado".
    void edtCodFornecedorExit();
    void spdFindFornecedorClick();
    void btnAdicionarClick();
    void btnLimparClick();
    void btnOkClick();

    QLabel* lblTexto{};
    TztEdit* edtCodFornecedor{};
    QToolButton* spdFindFornecedor{};
    TztEdit* edtNomeFornecedor{};
    TztButton* btnAdicionar{};
    TztButton* btnLimpar{};
    QTreeWidget* dbgFornecedores{};

private:
    struct TFornecedor {
        int Codigo = 0;
        QString RazaoSocial, Fantasia, Cnpj, Email;
    };
    TFornecedor FAchado;
    void Atualizar();
};
