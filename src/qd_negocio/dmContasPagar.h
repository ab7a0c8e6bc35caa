// Unit dmContasPagar: the payable titles (table CONTASPAGAR) on the title
// base, with the note a title comes from.
#pragma once

#include "dmBaseTitutos.h"

#include <memory>

class TContas;

// What IncluirTituloPagar writes: one open title, in the order its callers
// name the values.
struct TTituloPagarNovo {
    QString TipoDoc;
    QString Documento;
    QString Desdobramento;  // up to three characters are kept
    int FornecedorID = 0;
    QVariant Banco, Agencia, ContaNo, ChequeNo;
    TDateTime DataEmissao;
    TDateTime DataVencto;
    Currency ValorNominal;
    QVariant Observacao, CategoriaID, ParentID, ContaID;
    QVariant Prioridade;  // "1" high, "2" medium, "3" low; required
    QVariant NotaID;
    QString LancAutom = QStringLiteral("F");
    QVariant ContaDebID;  // kept only under the ledger personalisation (4)
    // The option of the operation the title comes from, which the credit of
    // the supplier's account names.
    QString Direito;
};

class TContasPagar : public TBaseTitulos {
    Q_OBJECT
public:
    explicit TContasPagar(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    // By ID within the current company; Null opens an empty result.
    bool FindByKey(const QVariant& Key) override;
    // The current company's titles in the order list Ordem; Opcao is ignored.
    bool FindAll(const QString& Ordem, int Opcao) override;
    // Any company's title.
    bool CheckExist(const QVariant& Key) override;

    // The title's history as the payment dialog shows it: every title of the
    // supplier with that document and suffix, any company, largest first.
    static IConsultaPtr ConsultarHistorico(int FornecedorID, const QString& Documento, const QString& Desdobramento);

    // The supplier's account in Ctx; when it has none, created ("F/" and the
    // code with four digits, number the code, type "C", no limit) if
    // CriarConta, else Aviso hears "Não foi localizada a conta do
    // Fornecedor: " with the code and the answer is nullptr.
    static std::unique_ptr<TContas> ObterContaFornecedor(int FornecedorID, bool CriarConta, TDBContext Ctx,
                                                         const TPergunta& Aviso = TPergunta());

    // Inserts one open payable in the caller's transaction (Ctx) and credits
    // its face value to the supplier's account ("F/" and the code with four
    // digits), creating the account when CriarConta and none exists. Without
    // an account to move, Aviso hears "Não foi localizada a conta do
    // Fornecedor: " and the title is stored all the same. Neither commits nor
    // catches: the caller keeps or undoes the title with its own work.
    // Returns the new title's ID.
    static int IncluirTituloPagar(const TTituloPagarNovo& Titulo, bool CriarConta, bool LancarNaConta,
                                  TDBContext Ctx, const TPergunta& Aviso = TPergunta());

    void SetFornecedorId(int Value);
    void SetNotaId(const QVariant& Value);      // Null allowed
    void SetPrioridade(const QVariant& Value);  // "1" high, "2", "3" low
};

// The process-wide payables, owned by the start-up module (Tdm1).
extern TContasPagar* ContasPagar;
