// Unit uSolicitacaoTroca: a customer's request to give goods back or exchange
// them (tables solicitacoes_troca, solicitacoes_troca_items and their
// history). A request is born awaiting approval ("A"); one already settled
// ("B") is never saved again. When it names the sale the goods came from,
// each line is held to what that sale sold and has not had returned yet.
#pragma once

#include <SysUtils.h>
#include <dmConnection.h>

#include <QList>
#include <QString>
#include <QVariant>

struct TItemSolicitacaoTroca {
    int ItemId = 0;  // 0: numbered on saving, after the highest of the request
    QString Produto;
    double Qtde = 0;
    QString Un;
};

// One line of the listing by period and customer.
struct TLinhaListagemSolicitacao {
    int Id = 0;
    TDateTime DhLanc;
    QString Tipo, Status, Motivo;
    int ClienteId = 0;
    QString NomeCliente;
    int ItemId = 0;
    QString Produto, Descricao, Un;
    double Qtde = 0;
};

class TSolicitacaoTroca {
public:
    int Id = 0;  // 0 until saved
    QString Empresa;
    QString Tipo = QStringLiteral("D");
    QString Status = QStringLiteral("A");
    QString Motivo;
    int ClienteId = 0;
    int AtendenteId = 0;
    QString Observacoes;
    TDateTime DhLanc;
    int NotaVendaId = 0;  // 0: no sale named
    QList<TItemSolicitacaoTroca> Itens;

    // A new request of the current company, filed now by the logged-on user.
    static TSolicitacaoTroca Nova();

    // "Solicitação de Devolução" / "Solicitação de Troca"; another type raises
    // "Tipo de solicitação não implementado.".
    static QString DescricaoTipo(const QString& Tipo);
    static QString DescricaoStatus(const QString& Status);  // "" when unknown
    static QString DescricaoMotivo(const QString& Motivo);  // "" when unknown
    static QStringList Motivos();                           // the seven codes

    // The checks before saving, in the order the user corrects them; each an
    // EValidationError with its message.
    void Validar(TDBContext Ctx) const;
    // Validates and writes the request, its lines and its history in the
    // caller's transaction (all or nothing); the request's id.
    int Gravar(TDBContext Ctx);
    // The request Id with its lines; false when there is none.
    bool Carregar(int Numero, TDBContext Ctx);
    // Deletes the request and its lines, with a system-log line.
    static void Excluir(int Numero, TDBContext Ctx);

    static void RegistrarHistorico(int SolicitacaoId, const QString& Texto, TDBContext Ctx, int UsuarioId = -1,
                                   const QString& Status = QString());

    // The current company's requests filed within [Inicio, Fim] (whole days),
    // of one customer when ClienteId > 0; one line per requested product,
    // by filing moment and line.
    static QList<TLinhaListagemSolicitacao> Listar(TDateTime Inicio, TDateTime Fim, int ClienteId, TDBContext Ctx);
};
