// Unit uFaturas: a receivable invoice ("fatura") in memory and its writes:
// the customer's notes and open titles it groups, the down payment, the
// customer credit it uses and the instalment titles it generates. The invoice
// screens (goods, and parts and services) keep one and show it; every
// statement runs in the screen's session, and the caller commits or rolls
// back. Amounts are Currency from the database to the totals.
#pragma once

#include <Currency.h>
#include <System.h>
#include <dmConnection.h>
#include <dmConsulta.h>

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class TContaItemGen;

// A query of Sessao on Sql with Parametros bound, not yet run.
IConsultaPtr ConsultaFatura(IConnectionSession& Sessao, const QString& Sql, const QVariantMap& Parametros);
// A period's bounds dt_ini and dt_fin: the first day at midnight, the end of the last one.
QVariantMap PeriodoFatura(TDateTime Inicio, TDateTime Fim);
// The rows Sql finds in the period (PeriodoFatura) with Parametros also
// bound, each read by Ler.
template <class T, class TLer>
std::vector<T> PesquisarNoPeriodo(IConnectionSession& Sessao, const QString& Sql, TDateTime Inicio, TDateTime Fim,
                                  const QVariantMap& Parametros, TLer Ler) {
    QVariantMap parametros = PeriodoFatura(Inicio, Fim);
    parametros.insert(Parametros);
    IConsultaPtr q = ConsultaFatura(Sessao, Sql, parametros);
    std::vector<T> linhas;
    for (q->Open(); !q->Eof(); q->Next()) linhas.push_back(Ler(*q));
    return linhas;
}
// The instalment suffix of P (0-based): "1", "2"... when Numerico, else "A"
// to "Z"; EValidationError past Z.
QString SufixoParcela(int P, bool Numerico);

// A note the invoice groups (or a row of the note search).
struct TNotaFatura {
    int NotaId = 0;
    QString Documento;
    TDateTime DVenda;
    Currency ValorContabil;  // the search's value; a stored note's less its ISS on the goods invoice
    Currency VrIss;
    Currency ValorPecas;
    Currency ValorServicos;
    QString Tipo = QStringLiteral("N");  // "N" goods or parts, "S" services: the note's species
    QVariant NumeroPedido;
    int Id() const { return NotaId; }
};

// An open receivable title the invoice sets against its value.
struct TTituloFatura {
    int CrId = 0;
    QString Documento;
    TDateTime DataEmissao;
    Currency ValorNominal;
    int Id() const { return CrId; }
};

// An instalment title of the invoice (a row of contasreceber with its FATURA_ID).
struct TParcelaFatura {
    QVariant Id;  // Null until stored
    QString Documento;
    QString Desdobramento;
    QString TipoDoc;
    QVariant Banco;
    TDateTime DataEmissao;
    TDateTime DataVencto;
    TDateTime DataVenctoReal;
    Currency Valor;
    QString Situacao = QStringLiteral("O");
    QString Especie;  // services invoice: "N" parts, "S" services
    QString Observacao;
    QString Agencia;
    QString ContaNo;
    QString ChequeNo;
    QString ChequeC3;
    QVariant EmitChqId;
    QVariant AgenteCobrancaId;
    QVariant NossoNumero;
    bool AcabouDeGerar = false;  // added since the invoice was loaded
};

// What the instalment dialog answers besides its lines.
struct TRespostaParcelas {
    QString Situacao = QStringLiteral("O");
    QString Agencia;
    QString ContaNo;
    QString ChequeNo;
    QString ChequeC3;
    QVariant EmitChqId;
    QVariant AgenteCobranca;  // the boleto lines' collection agent
};

// The notes and titles an invoice of either kind groups.
struct TItensFatura {
    std::vector<TNotaFatura> Notas;
    std::vector<TTituloFatura> Titulos;

    // False when the note (or title) is already included.
    bool IncluirNota(const TNotaFatura& Nota);
    bool IncluirTitulo(const TTituloFatura& Titulo);
    void RemoverNota(int NotaId);
    bool TemNota(int NotaId) const;
    Currency SomaNotas() const;
    Currency SomaTitulos() const;

    // Replaces the stored items of invoice FaturaId (of kind TipoFatura, "R"
    // or "P") with these; TipoNotas the kind each note is stored with, empty
    // for the note's own. A note or title another invoice holds is refused in
    // Portuguese.
    void GravarItens(IConnectionSession& Sessao, const QVariant& FaturaId, const QString& TipoFatura,
                     const QString& TipoNotas = {}) const;
};

// A title read for an invoice: its id from the column Id.
TTituloFatura TituloDaConsulta(IConsulta& Q, const char* Id);

// The header columns an invoice of either kind has.
struct TCabecalhoFatura {
    QString Documento;
    QString Observacao;
    TDateTime DataEmissao;
    QString AcodEmpresa;
    int AcodUsuario = 0;
    Currency VrEntrada;

    // A new invoice's: of today, by the current company and user.
    void IniciarCabecalho();
    // The stored invoice of kind TipoFatura numbered Numero ("000123"): its
    // row of faturas (id, cliente_id, these columns and Extras), the header
    // read from it; null when there is none.
    IConsultaPtr CarregarCabecalho(IConnectionSession& Sessao, const QString& TipoFatura, const QString& Numero,
                                   const QString& Extras = {});
};

class TFaturaReceber : public TCabecalhoFatura, public TItensFatura {
public:
    // Servicos: the invoice of parts and services (no titles, no credit,
    // instalments per kind posted to the customer's account when stored).
    TFaturaReceber(IConnectionSession& Sessao, bool Servicos);

    // The stored receivable invoice whose number is Numero; false (and a new,
    // empty invoice) when there is none.
    bool Carregar(int Numero);
    // A new invoice of today by the current company and user.
    void Nova();
    bool EhNova() const { return FId.isNull(); }
    bool Finalizada() const { return Status == QLatin1String("F"); }
    QVariant Id() const { return FId; }

    // The header, besides TCabecalhoFatura's.
    QVariant ClienteId;
    QString Status = QStringLiteral("A");
    QString Assinatura;
    TDateTime DataFinal;
    Currency VrCreditoUtilizado;
    QVariant VendedorId;

    std::vector<TParcelaFatura> Parcelas;

    // The customer's issued sale notes of the period that belong to no
    // invoice; raises EValidationError without a customer.
    std::vector<TNotaFatura> PesquisarNotas(TDateTime Inicio, TDateTime Fim) const;
    // The company's issued sale note numbered Documento (the first stored when
    // the number repeats), whoever its customer; none when it is cancelled or
    // missing.
    std::optional<TNotaFatura> LocalizarNota(int Documento) const;
    // The customer's open titles of the period in situation Situacao that
    // belong to no receivable invoice.
    std::vector<TTituloFatura> PesquisarTitulos(TDateTime Inicio, TDateTime Fim, const QString& Situacao) const;
    // Drops the title; a stored row of faturas_items goes at once.
    void RemoverTitulo(int CrId);

    Currency SomaIss() const;
    Currency SomaPecas() const;
    Currency SomaServicos() const;
    Currency SomaParcelas(const QString& Especie = QString()) const;
    // What the invoice still lacks to be covered, to the cent.
    Currency CalcularResto() const;

    // The customer's credit account balance less the credit the customer's
    // other open invoices hold; 0 when negative or without an account.
    Currency CreditoDisponivel() const;
    // Raises EValidationError when Valor (above 0,01) exceeds it.
    void ValidarCreditoUtilizado(Currency Valor) const;

    // Replaces the instalments (the goods invoice), or adds those of kind
    // Especie ("N" or "S", the services invoice), from the dialog's lines;
    // boleto lines get their agent's own number, reserved and committed at
    // once in a transaction of the agent's own. Lettered by due date.
    void GerarParcelas(const std::vector<TContaItemGen>& Linhas, const TRespostaParcelas& Resposta,
                       const QString& Especie = QString());
    // Removes the instalments of kind Especie (all for an empty one); only
    // those generated since the invoice was loaded, else EValidationError.
    void RemoverParcelas(const QString& Especie);

    // Writes the header, the grouped documents and the new instalments. A
    // note or title another invoice holds is refused in Portuguese (the
    // tables' unique keys decide, so two stations cannot both include it).
    void Gravar();
    // The goods invoice's finalisation: the supervisor's name signs it, and
    // the customer's accounts take the credit used, the surplus of the
    // included titles and the instalments. Gravar follows.
    void Finalizar(const QString& Supervisor);
    // Deletes the stored invoice (its grouped documents go with it); the
    // credit it used goes back to the customer's credit account. Asks the
    // right to delete on "LAN_FATURASRECE" besides the access.
    void Excluir();

    static QString NumeroFatura(const QVariant& Id);  // "000123"
    // Gravar, Finalizar and Excluir ask it first: ESecurityError naming the
    // option without the right of "LAN_FATURASRECE", whoever calls them.
    static void ExigirDireitoFatura();

private:
    IConnectionSession& FSessao;
    bool FServicos;
    QVariant FId;
    std::vector<int> FTitulosGravados;

    static const QString ColunasNota;
    TNotaFatura NotaDaConsulta(IConsulta& Q) const;
    void CarregarItens();
    void GravarTudo();
    void FinalizarNaTransacao(const QString& Supervisor);
    void LetrarParcelas();
    void GravarItens();
    void GravarParcela(TParcelaFatura& P);
    void MovimentarConta(const QVariant& ContaId, bool Credito, Currency Valor, const QString& Descricao);
    QVariant ContaCredito() const;
};
