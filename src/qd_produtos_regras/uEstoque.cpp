/*
 * Keeps a product's stock in step between produtos_estoque (a row per sector) and produtos (the
 * product's totals), journals movements in movestoq and tracks order reservations in estoq_reserv.
 * A movement posts the sector row first, then goes through a hook where the strategy decides what
 * happens to the product total and to a twin sector, and then writes the journal row. Reserving,
 * cancelling and finalising an order read their lines, close the cursor, queue the postings in a
 * TLoteEstoque and apply them afterwards. Statements run on the strategy's Database and
 * Transaction, and this code issues no commit itself, so after an exception the caller has to undo
 * what was already posted.
 */
#include "uEstoque.h"

#include "uLoteEstoque.h"

#include <IB.h>
#include <IBDatabase.h>
#include <IBSQL.h>

#include <dmSequencias.h>
#include <uAppCoreLogger.h>
#include <uEventos.h>

#include <Math.h>

#include <DateUtils.h>
#include <SysUtils.h>

#include <QStringList>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// Quantities are doubles, so tests against zero leave room for this much noise: -0.00005 still
// passes as zero, while -0.0002 counts as a quantity going out. The bound itself, 0.0001, is still
// inside the tolerance.
constexpr double ToleranciaEstoque = 0.0001;

using TParametrosEstoque = std::initializer_list<std::pair<const char*, QVariant>>;

// Binds by parameter name, so the order of the pairs is free and a name used twice in the text,
// such as :quant, is listed once. Parameters that are in the text only under some condition, such
// as setor_id in EstoqueInicializado, are bound apart, under the same condition that put them
// there.
void LigarEstoque(TIBSQL& Comando, TParametrosEstoque Parametros) {
    for (const auto& [nome, valor] : Parametros) {
        TParam& p = Comando.ParamByName(QString::fromLatin1(nome));
        // A TDateTime travels in the QVariant as a type of its own, so it is recognised by its
        // meta type and bound as date and time. An invalid or null variant becomes SQL NULL: this
        // is how the {} passed for customer, note or supplier ends up as NULL in movestoq.
        if (valor.metaType() == QMetaType::fromType<TDateTime>())
            p.SetAsDateTime(valor.value<TDateTime>());
        else if (!valor.isValid() || valor.isNull())
            p.Clear();
        else
            p.SetValue(valor);
    }
}

// The process logger's trace around one operation, left however it ends.
class TRastroEstoque {
public:
    // The logger is fetched once and kept, so that Leave reaches the same logger that received
    // Enter.
    explicit TRastroEstoque(const QString& Nome) : FLogger(GetLogger()) { FLogger->Enter(Nome); }
    ~TRastroEstoque() { FLogger->Leave(); }
    // A copy would call Leave a second time for a single Enter and unbalance the trace, hence no
    // copying.
    TRastroEstoque(const TRastroEstoque&) = delete;
    TRastroEstoque& operator=(const TRastroEstoque&) = delete;

private:
    ILoggerPtr FLogger;
};

QString TextoBool(bool Valor) { return Valor ? QStringLiteral("True") : QStringLiteral("False"); }
// For the trace text: shows an absent customer, note or supplier as NULL, where toString alone
// would show an empty text that looks like an empty code.
QString TextoOuNulo(const QVariant& Valor) {
    return Valor.isValid() && !Valor.isNull() ? Valor.toString() : QStringLiteral("NULL");
}

// Product types '2' and '3' are services: no stock.
const QString SemServicos = QStringLiteral(" and (p.tipoproduto not in ('2', '3'))");

// Dates have to go through this wrapper, because LigarEstoque tells them apart by the TDateTime
// meta type inside the variant.
QVariant ValorData(TDateTime Valor) { return QVariant::fromValue(Valor); }

// The product and company keys every statement binds.
QVariant ChaveEstoque(const QString& Texto) { return Texto; }

}  // namespace

// ---- TEstrategiaEstoque ------------------------------------------------------

QString TEstrategiaEstoque::_NomeColunaEstoque(quint8 Tipo) {
    // A column name cannot be a statement parameter, so callers put this result into the SQL text.
    // It is one of four fixed literals, whatever Tipo holds. The default covers teDisponivel and
    // also an unknown value, which therefore works on the available stock without an error.
    switch (Tipo) {
    case teReservado: return QStringLiteral("nestoqreserv");
    case teBloqueado: return QStringLiteral("nestoqbloq");
    case teInicial: return QStringLiteral("nestoqinicial");
    default: return QStringLiteral("nestoqatual");
    }
}

// The statement joins the strategy's own transaction, so its changes stand or fall with the other
// postings of the operation, and it sees what they have written so far. The caller owns the
// object; the cursor goes with it if it was not closed before.
std::unique_ptr<TIBSQL> TEstrategiaEstoque::NovoComando(const QString& Sql) {
    auto comando = std::make_unique<TIBSQL>();
    comando->SetDatabase(Database);
    comando->SetTransaction(Transaction);
    comando->SQL().SetText(Sql);
    return comando;
}

// Every station posts to the same products: a posting waits for the one
// holding the product's row instead of showing the engine's conflict.
void TEstrategiaEstoque::ExecutarNoEstoqueDisputado(TIBSQL& Comando, const QString& Produto) {
    // The lambda just executes the statement. Matching no row is no error at this level, so a
    // caller that must stop on a missing row or a short quantity looks at RowsAffected afterwards.
    AlterarRegistroDisputado(
        *Transaction,
        QStringLiteral("Outra estação está alterando o estoque do produto %1. Tente novamente.").arg(Produto),
        [&] { Comando.ExecQuery(); });
}

// Sets nestoqatual to itself: the value stays, but the update makes the transaction hold the
// product's row until it ends. The sector postings call this first, so two stations working on one
// product queue at its row in produtos before either touches produtos_estoque. If one of them took
// the sector row first and the product second, the two could end up waiting for each other. An
// unknown product locks nothing and raises nothing here.
void TEstrategiaEstoque::_TravarProduto(const QString& Produto, const QString& Empresa) {
    auto cmd = NovoComando(QStringLiteral("update produtos set nestoqatual = nestoqatual\n"
                                          "where (acodproduto = :acodproduto) and (acodempresa = :acodempresa)"));
    LigarEstoque(*cmd, {{"acodempresa", ChaveEstoque(Empresa)}, {"acodproduto", ChaveEstoque(Produto)}});
    ExecutarNoEstoqueDisputado(*cmd, Produto);
}

// Adds a signed quantity to one column of the product's total; -3 takes three out. The sum is made
// inside the update, not from a value read earlier, so a posting by another station in between is
// not overwritten.
void TEstrategiaEstoque::_BaixaEstoqueProdutosEstoque(const QString& Produto, const QString& Empresa, double Quant,
                                                      quint8 Tipo, bool Verificar) {
    TRastroEstoque rastro(QStringLiteral("TEstrategiaEstoque._BaixaEstoqueProdutosEstoque('%1', '%2', %3, %4, %5)")
                              .arg(Produto, Empresa, QString::number(Quant, 'g'), QString::number(Tipo), TextoBool(Verificar)));
    const QString coluna = _NomeColunaEstoque(Tipo);
    QStringList sql{QStringLiteral("update produtos set"), QStringLiteral("  %1 = %1 + :quant").arg(coluna),
                    QStringLiteral("where (acodproduto = :acodproduto)"), QStringLiteral(" and (acodempresa = :acodempresa)")};
    // The stock check is part of the where clause, so test and change are one step. With 5 in
    // stock, Quant -3 asks for 5 >= 3 and leaves 2; Quant -8 asks for 5 >= 8, matches no row and
    // ends in the exception below. Entries need no check, so the condition is added just for a
    // quantity going out.
    if (Verificar && Quant < -ToleranciaEstoque) sql << QStringLiteral(" and (%1 >= -:quant)").arg(coluna);
    auto cmd = NovoComando(sql.join(u'\n'));
    LigarEstoque(*cmd, {{"acodempresa", ChaveEstoque(Empresa)}, {"acodproduto", ChaveEstoque(Produto)}, {"quant", Quant}});
    ExecutarNoEstoqueDisputado(*cmd, Produto);
    // No row touched means either an unknown product or, with Verificar, too little stock. The
    // statement cannot tell the two apart, which is why the message names both.
    if (cmd->RowsAffected() <= 0)
        throw Exception(QStringLiteral("Não foi possível atualizar o estoque do produto %1. Produto não encontrado ou "
                                       "quantidade insuficiente")
                            .arg(Produto));
}

// The same signed posting on one sector's row. It leaves the product total alone: callers post
// that separately, directly or through _BaixaEstoqueProduto and _BaixaReservadoProduto, and both
// are needed to keep the total in line with the sectors.
void TEstrategiaEstoque::_BaixaEstoqueProdutosEstoqueSetor(const QString& Produto, const QString& Empresa,
                                                           double Quant, int Setor, quint8 Tipo, bool Verificar) {
    TRastroEstoque rastro(QStringLiteral("TEstrategiaEstoque._BaixaEstoqueProdutosEstoque('%1', '%2', %3, %4, %5, %6)")
                              .arg(Produto, Empresa, QString::number(Quant, 'g'), QString::number(Setor),
                                   QString::number(Tipo), TextoBool(Verificar)));
    // The product's row comes before the sector's, even though this method changes just the
    // sector. The caller's later posting on produtos then finds the row already held by its own
    // transaction.
    _TravarProduto(Produto, Empresa);
    const QString coluna = _NomeColunaEstoque(Tipo);
    QStringList sql{QStringLiteral("update produtos_estoque set"), QStringLiteral("  %1 = %1 + :quant").arg(coluna),
                    QStringLiteral("where (acodproduto = :acodproduto)"),
                    QStringLiteral(" and (acodempresa = :acodempresa)"), QStringLiteral(" and (setor_id = :setor_id)")};
    // As for the product total: a quantity going out must be covered by what the sector's column
    // holds, otherwise no row matches and the exception below is raised.
    if (Verificar && Quant < -ToleranciaEstoque) sql << QStringLiteral(" and (%1 >= -:quant)").arg(coluna);
    auto cmd = NovoComando(sql.join(u'\n'));
    LigarEstoque(*cmd, {{"acodempresa", ChaveEstoque(Empresa)},
                 {"acodproduto", ChaveEstoque(Produto)},
                 {"quant", Quant},
                 {"setor_id", Setor}});
    ExecutarNoEstoqueDisputado(*cmd, Produto);
    if (cmd->RowsAffected() <= 0)
        throw Exception(QStringLiteral("Não foi possível atualizar o estoque do produto %1. Produto não encontrado no "
                                       "setor %2 ou quantidade insuficiente")
                            .arg(Produto)
                            .arg(Setor));
}

// Writes one journal row. TipoMov is 'I' for the opening stock, 'E' for an entry and 'S' for an
// exit, and Quant keeps its sign, so exits are stored as negative numbers; GetEstoqueDoDiaNoSetor
// and AlterarEstoqueAtual count on that. It changes no stock, so callers post the quantities
// themselves and pass the same value here.
void TEstrategiaEstoque::_InsereMovEstoque(const QString& Produto, const QString& Empresa, int Setor,
                                           TDateTime Data_, QChar TipoMov, double Quant, const QVariant& Cliente,
                                           const QVariant& NumNota, const QVariant& Fornecedor,
                                           const QVariant& DevolucaoId, const QString& Obs, int Usuario,
                                           bool Ajuste) {
    TRastroEstoque rastro(QStringLiteral("TEstrategiaEstoque._InsereMovEstoque('%1', '%2', %3, '%4', %5, %6, %7, %8, '%9', %10)")
                              .arg(Produto, Empresa, QString::number(Setor), DateToStr(Data_),
                                   QString::number(Quant, 'g'), TextoOuNulo(Cliente), TextoOuNulo(NumNota),
                                   TextoOuNulo(Fornecedor), Obs)
                              .arg(Usuario));
    auto cmd = NovoComando(QStringList{
        QStringLiteral("insert into movestoq"),
        QStringLiteral("(dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario,"),
        QStringLiteral(" acodcliente, acodfornecedor, anumnota, atipomov, estoqueatual, setor_id, devolucao_id, ajuste)"),
        QStringLiteral("values"),
        QStringLiteral("(:dimplantacao, :acodempresa, :acodproduto, :nqtdemov, :aobservacao, :acodusuario, :acodcliente,"),
        QStringLiteral(" :acodfornecedor, :anumnota, :atipomov, 0, :setor_id, :devolucao_id, :ajuste)")}
                               .join(u'\n'));
    // The 0 for estoqueatual is fixed in the text above and has no parameter. Ajuste is stored as
    // the letter 'T' or 'F' and marks rows that come from a correction or a stock count, not from
    // a sale or a purchase.
    LigarEstoque(*cmd, {{"dimplantacao", ValorData(Data_)},
                 {"acodempresa", ChaveEstoque(Empresa)},
                 {"acodproduto", ChaveEstoque(Produto)},
                 {"nqtdemov", Quant},
                 {"aobservacao", Obs},
                 {"acodusuario", Usuario},
                 {"acodcliente", Cliente},
                 {"acodfornecedor", Fornecedor},
                 {"anumnota", NumNota},
                 {"atipomov", QString(TipoMov)},
                 {"setor_id", Setor},
                 {"devolucao_id", DevolucaoId},
                 {"ajuste", Ajuste ? QStringLiteral("T") : QStringLiteral("F")}});
    cmd->ExecQuery();
    if (cmd->RowsAffected() <= 0)
        throw Exception(QStringLiteral("Não foi possível gerar movimentação do estoque do produto '%1'").arg(Produto));
}

// Opens the sector's stock with Quant once; if the sector already has its opening row, the call
// does nothing and Quant is ignored. DateOf drops the time, so the opening row is dated at the
// start of the day and precedes that day's later movements.
void TEstrategiaEstoque::InicializarEstoqueSeNecessario(const QString& Produto, const QString& Empresa, int Setor,
                                                        TDateTime Data_, double Quant, int Usuario) {
    if (!EstoqueInicializado(Produto, Empresa, Setor))
        _InicializeEstoque(Produto, Empresa, Quant, DateOf(Data_), Setor, Usuario);
}

// ---- TEstrategiaEstoquePadrao ------------------------------------------------

bool TEstrategiaEstoquePadrao::EstoqueInicializado(const QString& Produto, const QString& Empresa,
                                                   const QVariant& Setor) {
    // A sector counts as initialised when the journal holds an 'I' row for it; the quantities in
    // produtos_estoque play no part. A null Setor drops the sector condition and asks whether the
    // product was opened in any sector at all, the question _InicializeEstoque puts before it
    // touches the totals.
    QString sql = QStringLiteral(
        "/* TEstrategiaEstoquePadrao._InicializeEstoque() */\n"
        "select count(*) from movestoq where acodproduto = :acodproduto and acodempresa = :acodempresa and atipomov = 'I'");
    const bool porSetor = Setor.isValid() && !Setor.isNull();
    if (porSetor) sql += QStringLiteral(" and setor_id = :setor_id");
    auto cmd = NovoComando(sql);
    LigarEstoque(*cmd, {{"acodproduto", ChaveEstoque(Produto)}, {"acodempresa", ChaveEstoque(Empresa)}});
    // Bound under the same condition that added it to the text; without a sector the statement has
    // no such parameter.
    if (porSetor) cmd->ParamByName(QStringLiteral("setor_id")).SetAsInteger(Setor.toInt());
    cmd->ExecQuery();
    return !cmd->Eof() && cmd->Fields()[0].AsInteger() > 0;
}

// Setor comes in three shapes: null sums the column over the product's sectors, a list sums the
// listed ones, and a single number reads that sector's row. The figures come from
// produtos_estoque, not from the totals in produtos.
double TEstrategiaEstoquePadrao::GetEstoqueSetor(const QString& Produto, const QString& Empresa,
                                                 const QVariant& Setor, quint8 Tipo) {
    const QString coluna = _NomeColunaEstoque(Tipo);
    QStringList sql{QStringLiteral("/* TEstrategiaEstoquePadrao.GetEstoqueSetor() */")};
    QVariantList setores;
    const bool todos = !Setor.isValid() || Setor.isNull();
    // An int is ruled out explicitly, so that a plain sector number goes to the single-row branch
    // whatever conversions QVariant offers.
    const bool lista = !todos && Setor.canConvert<QVariantList>() && Setor.metaType() != QMetaType::fromType<int>();
    if (todos || lista) {
        sql << QStringLiteral("select sum(%1)").arg(coluna) << QStringLiteral("from produtos_estoque")
            << QStringLiteral("where (acodempresa = :acodempresa) and") << QStringLiteral("(acodproduto = :acodproduto)");
        if (lista) {
            // The sectors are bound, one parameter each; an empty list matches none.
            setores = Setor.toList();
            // Builds one parameter name per sector: a list of 1 and 2 gives "setor_id in
            // (:setor0,:setor1)". The values are bound below under the same index, so both loops
            // have to number them alike. An empty "in ()" would not be valid SQL, hence the
            // condition that is false for every row.
            QStringList nomes;
            for (qsizetype i = 0; i < setores.size(); ++i) nomes << QStringLiteral(":setor%1").arg(i);
            sql << (nomes.isEmpty() ? QStringLiteral(" and (1 = 0)")
                                    : QStringLiteral(" and (setor_id in (%1))").arg(nomes.join(u',')));
        }
    } else {
        sql << QStringLiteral("select %1").arg(coluna) << QStringLiteral("from produtos_estoque")
            << QStringLiteral("where (acodempresa = :acodempresa) and") << QStringLiteral("(acodproduto = :acodproduto) and")
            << QStringLiteral("(setor_id = :setor_id)");
    }
    auto cmd = NovoComando(sql.join(u'\n'));
    LigarEstoque(*cmd, {{"acodempresa", ChaveEstoque(Empresa)}, {"acodproduto", ChaveEstoque(Produto)}});
    // For a null or single sector the list is empty and the loop does nothing, so the statement
    // receives just the parameters its text has.
    for (qsizetype i = 0; i < setores.size(); ++i)
        cmd->ParamByName(QStringLiteral("setor%1").arg(i)).SetAsInteger(setores[i].toInt());
    if (!todos && !lista) cmd->ParamByName(QStringLiteral("setor_id")).SetAsInteger(Setor.toInt());
    cmd->ExecQuery();
    // A sum over no rows still returns one row, holding NULL, while the single-sector query
    // returns no row at all. Both cases mean no stock and give 0.
    if (cmd->Eof() || cmd->Fields()[0].IsNull()) return 0;
    return cmd->Fields()[0].AsFloat();
}

double TEstrategiaEstoquePadrao::GetEstoqueDisponivel(const QString& Produto, const QString& Empresa) {
    // Reads the row of sector 1, not the product's total; TEstrategiaEstoqueFiscalEFisico answers
    // the same question from sector 1001.
    return GetEstoqueSetor(Produto, Empresa, 1, teDisponivel);
}

double TEstrategiaEstoquePadrao::GetEstoqueReservado(const QString& Produto, const QString& Empresa) {
    return GetEstoqueSetor(Produto, Empresa, 1, teReservado);
}

// Opens a sector: sets its row to Quant, brings the product totals along and then journals the 'I'
// row. The sector values are set, not added, and reserved and blocked go to 0, so calling it on a
// sector in use would discard its figures; InicializarEstoqueSeNecessario and EncerrarBalanco ask
// EstoqueInicializado first.
void TEstrategiaEstoquePadrao::_InicializeEstoque(const QString& Produto, const QString& Empresa, double Quant,
                                                  TDateTime Data_, int Setor, int Usuario) {
    if (Quant < -ToleranciaEstoque) throw Exception(QStringLiteral("Não pode inicializar o estoque com quantidade negativa"));
    const QString comentario = QStringLiteral("/* TEstrategiaEstoquePadrao._InicializeEstoque() */\n");
    // Holds the product for the whole opening, because the steps below write its sector row and
    // then its total.
    _TravarProduto(Produto, Empresa);
    // A product registered after the sector was has no row in it yet: its
    // first stock makes the row, or the quantity would be journalled alone.
    auto setor = NovoComando(
        comentario + QStringLiteral("update or insert into produtos_estoque\n"
                                    " (acodproduto, acodempresa, setor_id, nestoqatual, nestoqinicial, dencerramento,\n"
                                    "  nestoqreserv, nestoqbloq)\n"
                                    "values (:acodproduto, :acodempresa, :setor_id, :quant, :quant, :data, 0, 0)\n"
                                    "matching (acodproduto, acodempresa, setor_id)"));
    // :quant stands for both nestoqatual and nestoqinicial, since at the opening the current and
    // the initial stock are equal. The opening date goes to dencerramento.
    LigarEstoque(*setor, {{"quant", Quant},
                   {"data", ValorData(Data_)},
                   {"acodproduto", ChaveEstoque(Produto)},
                   {"acodempresa", ChaveEstoque(Empresa)},
                   {"setor_id", Setor}});
    setor->ExecQuery();
    // Asked without a sector, and before this opening's own 'I' row exists. The first sector
    // opened with 10 finds no 'I' row, so the product simply becomes 10. A second sector opened
    // with 5 finds the first one's row, so the totals are summed again from the sectors: 10 + 5 =
    // 15. Setting the product to Quant there would lose the first sector's 10.
    if (EstoqueInicializado(Produto, Empresa, QVariant())) {
        _AtualizarTotaisProduto(Produto, Empresa);
    } else {
        auto produto = NovoComando(comentario + QStringLiteral("update produtos set\n"
                                                               " nestoqatual = :quant,\n"
                                                               " nestoqinicial = :quant,\n"
                                                               " nestoqreserv = 0,\n"
                                                               " nestoqbloq = 0\n"
                                                               "where acodproduto = :acodproduto and acodempresa = :acodempresa"));
        LigarEstoque(*produto, {{"quant", Quant}, {"acodproduto", ChaveEstoque(Produto)}, {"acodempresa", ChaveEstoque(Empresa)}});
        produto->ExecQuery();
    }
    // Must stay after the test above: once this row exists, the product counts as initialised and
    // the direct update of the first opening would not be chosen. The four empty variants are
    // customer, note, supplier and return, stored as NULL.
    _InsereMovEstoque(Produto, Empresa, Setor, Data_, u'I', Quant, {}, {}, {}, {}, QStringLiteral("Estoque Inicial"),
                      Usuario, false);
}

// Recomputes the four totals of one product as the sum of its sector rows. It does not depend on
// the old totals, so repeating it changes nothing. A product without a sector row yields no group,
// the merge matches nothing and the totals stay as they were.
void TEstrategiaEstoquePadrao::_AtualizarTotaisProduto(const QString& Produto, const QString& Empresa) {
    auto cmd = NovoComando(QStringLiteral(
        "/* TEstrategiaEstoquePadrao._InicializeEstoque() */\n"
        "merge into produtos p\n"
        "using (select acodproduto, acodempresa, sum(nestoqinicial) nestoqinicial, sum(nestoqatual) nestoqatual, "
        "sum(nestoqreserv) nestoqreserv, sum(nestoqbloq) nestoqbloq\n"
        "       from produtos_estoque\n"
        "       where acodproduto = :acodproduto and acodempresa = :acodempresa\n"
        "       group by 1, 2) e on (p.acodproduto = e.acodproduto and p.acodempresa = e.acodempresa)\n"
        "when matched then update set nestoqinicial = e.nestoqinicial, nestoqatual = e.nestoqatual, "
        "nestoqreserv = e.nestoqreserv, nestoqbloq = e.nestoqbloq"));
    LigarEstoque(*cmd, {{"acodproduto", ChaveEstoque(Produto)}, {"acodempresa", ChaveEstoque(Empresa)}});
    cmd->ExecQuery();
}

// The hook BaixarDisponivel calls after the sector posting. Here just the product total follows,
// without a check, since the sector posting has already applied the one asked for. Setor is unused
// in this version but needed by the override in TEstrategiaEstoqueFiscalEFisico, which also has to
// move the twin.
void TEstrategiaEstoquePadrao::_BaixaEstoqueProduto(const QString& Produto, const QString& Empresa, double Quant,
                                                    int /*Setor*/, quint8 Tipo) {
    _BaixaEstoqueProdutosEstoque(Produto, Empresa, Quant, Tipo, false);
}

// The counterpart for reserved stock, called at the end of BaixarReservado. It lowers or raises
// the product's reserved total by the same signed quantity that the sector received.
void TEstrategiaEstoquePadrao::_BaixaReservadoProduto(const QString& Produto, const QString& Empresa, double Quant,
                                                      int /*Setor*/, int /*Pedido*/) {
    _BaixaEstoqueProdutosEstoque(Produto, Empresa, Quant, teReservado, false);
}

// Posts a signed quantity on the available stock, first in the sector, then through the hook on
// the product. Verificar guards the sector posting alone. If the second step throws, the first has
// already been written in the transaction, so the caller must not commit after an exception.
void TEstrategiaEstoquePadrao::BaixarDisponivel(const QString& Produto, const QString& Empresa, double Quant,
                                                int Setor, bool Verificar) {
    TRastroEstoque rastro(QStringLiteral("TEstrategiaEstoquePadrao.BaixarDisponivel('%1', '%2', %3, %4, %5)")
                              .arg(Produto, Empresa, QString::number(Quant, 'g'), QString::number(Setor), TextoBool(Verificar)));
    _BaixaEstoqueProdutosEstoqueSetor(Produto, Empresa, Quant, Setor, teDisponivel, Verificar);
    _BaixaEstoqueProduto(Produto, Empresa, Quant, Setor, teDisponivel);
}

// Takes the quantity off the order's row in estoq_reserv. An order id of 0 or below has no such
// row and is skipped: TransferirEntreSetores passes 0 when it moves reserved stock between
// sectors.
void TEstrategiaEstoquePadrao::_BaixarLinhaReserva(const QString& Produto, const QString& Empresa, double Quant,
                                                   int Pedido) {
    if (Pedido > 0) {
        GetLogger()->Debug(QStringLiteral("Eliminando a reserva do produto..."));
        auto cmd = NovoComando(QStringLiteral("/* TEstrategiaEstoquePadrao.BaixarReservado() */\n"
                                              "update estoq_reserv set\n"
                                              " quant = quant - :quant\n"
                                              "where (acodempresa = :acodempresa) and\n"
                                              "(acodproduto = :acodproduto) and\n"
                                              "(pedido_id = :pedido_id)"));
        // A sale arrives with a negative quantity, while the statement subtracts, so the size is
        // taken without its sign: Quant -4 on a reservation of 10 leaves 6. Passing -4 as it is
        // would raise the reservation to 14. The row stays even when it reaches 0.
        LigarEstoque(*cmd, {{"quant", std::fabs(Quant)},
                     {"acodempresa", ChaveEstoque(Empresa)},
                     {"acodproduto", ChaveEstoque(Produto)},
                     {"pedido_id", Pedido}});
        cmd->ExecQuery();
        // An order that claims to use its reservation must have one; a missing row stops the whole
        // posting instead of letting the reserved columns drift from estoq_reserv.
        if (cmd->RowsAffected() <= 0)
            throw Exception(QStringLiteral("Não foi possível baixar os reservados porque o registro não foi encontrado"));
        GetLogger()->Debug(QStringLiteral("Reserva eliminada com sucesso"));
    }
}

// Takes reserved goods out in three places that must agree: the sector's reserved column, the
// order's row in estoq_reserv and the product's reserved total. A negative Quant takes out. The
// available stock is not touched in this strategy, because it was already lowered when the goods
// were reserved.
void TEstrategiaEstoquePadrao::BaixarReservado(const QString& Produto, const QString& Empresa, double Quant,
                                               int Setor, int Pedido) {
    TRastroEstoque rastro(QStringLiteral("TEstrategiaEstoquePadrao.BaixarReservado('%1', '%2', %3, %4, %5)")
                              .arg(Produto, Empresa, QString::number(Quant, 'g'), QString::number(Setor), QString::number(Pedido)));
    _BaixaEstoqueProdutosEstoqueSetor(Produto, Empresa, Quant, Setor, teReservado, false);
    _BaixarLinhaReserva(Produto, Empresa, Quant, Pedido);
    _BaixaReservadoProduto(Produto, Empresa, Quant, Setor, Pedido);
}

// The full movement: post the stock, then write its journal row, so a refused posting leaves no
// journal row behind. DaReserva chooses the column, reserved or available. Verificar acts on the
// available branch and Pedido on the reserved one; on the other branch each is left unused.
void TEstrategiaEstoquePadrao::MovimentarEstoque(const QString& Produto, const QString& Empresa, TDateTime Data_,
                                                 double Quant, int Setor, bool Verificar, const QVariant& Cliente,
                                                 const QVariant& NumNota, const QVariant& Fornecedor,
                                                 const QVariant& DevolucaoId, const QString& Obs, int Usuario,
                                                 bool DaReserva, int Pedido) {
    if (DaReserva)
        BaixarReservado(Produto, Empresa, Quant, Setor, Pedido);
    else
        BaixarDisponivel(Produto, Empresa, Quant, Setor, Verificar);
    // The type follows the sign: 5 gives 'E', -5 gives 'S'. A quantity within the tolerance, zero
    // included, is journalled as 'S'. Ajuste is false, as this is an ordinary movement.
    _InsereMovEstoque(Produto, Empresa, Setor, Data_, Quant > ToleranciaEstoque ? u'E' : u'S', Quant, Cliente, NumNota,
                      Fornecedor, DevolucaoId, Obs, Usuario, false);
}

// A correction of the available stock by a signed difference, not to a target value: with 10 in
// stock, Quant -2 leaves 8. A decrease is always checked against the sector's stock, and the
// journal row is marked as an adjustment.
void TEstrategiaEstoquePadrao::AjustarEstoque(const QString& Produto, const QString& Empresa, TDateTime Data_,
                                              double Quant, int Setor, const QString& Obs, int Usuario) {
    BaixarDisponivel(Produto, Empresa, Quant, Setor, true);
    _InsereMovEstoque(Produto, Empresa, Setor, Data_, Quant > ToleranciaEstoque ? u'E' : u'S', Quant, {}, {}, {}, {}, Obs,
                      Usuario, true);
}

void TEstrategiaEstoquePadrao::TransferirEntreSetores(const QString& Produto, const QString& Empresa,
                                                      int SetorOrigem, int SetorDestino, double Quant, int Usuario,
                                                      const QString& Obs, bool Reservado) {
    // Both sectors are checked before anything is posted, so an uninitialised destination is
    // reported while the origin is still untouched.
    for (int setor : {SetorOrigem, SetorDestino})
        if (!EstoqueInicializado(Produto, Empresa, setor))
            throw uAppCore::EValidationError(QStringLiteral("Estoque %1 não inicializado").arg(setor));
    const TDateTime agora = Now();
    // One transfer is two movements at the same moment. Moving 4 from sector 1 to sector 2
    // journals 'S' -4 in sector 1 and 'E' 4 in sector 2; the product total goes down by 4 and up
    // by 4 and ends where it began. Reservado moves the reserved column instead, and order id 0
    // leaves estoq_reserv alone.
    MovimentarEstoque(Produto, Empresa, agora, -Quant, SetorOrigem, false, {}, {}, {}, {}, Obs, Usuario, Reservado, 0);
    MovimentarEstoque(Produto, Empresa, agora, Quant, SetorDestino, false, {}, {}, {}, {}, Obs, Usuario, Reservado, 0);
}

// Receives goods that may not be sold yet: they go to the blocked column and are journalled as an
// ordinary 'E'. DisponibilizarEstoque later moves them to the available column without another
// journal row, so the entry is counted once.
void TEstrategiaEstoquePadrao::EntrarEstoqueBloqueado(const QString& Produto, const QString& Empresa, int Setor,
                                                      TDateTime Data_, double Quant, const QVariant& NumNota,
                                                      const QVariant& Fornecedor, const QString& Obs, int Usuario) {
    // The direction is in the choice of method, not in the sign, so a negative quantity is refused
    // here; the same holds for SairEstoqueBloqueado.
    if (Quant < -ToleranciaEstoque) throw EArgumentoInvalido(QStringLiteral("Quantidade inválida"));
    // The product posting directly: every strategy keeps the blocked total.
    _BaixaEstoqueProdutosEstoqueSetor(Produto, Empresa, Quant, Setor, teBloqueado, false);
    _BaixaEstoqueProdutosEstoque(Produto, Empresa, Quant, teBloqueado, false);
    _InsereMovEstoque(Produto, Empresa, Setor, Data_, u'E', Quant, {}, NumNota, Fornecedor, {}, Obs, Usuario, false);
}

// The reverse of EntrarEstoqueBloqueado. Quant comes in as a positive number and is negated here:
// 3 lowers the blocked stock of sector and product by 3 and is journalled as 'S' with -3, the sign
// the journal uses for exits.
void TEstrategiaEstoquePadrao::SairEstoqueBloqueado(const QString& Produto, const QString& Empresa, int Setor,
                                                    TDateTime Data_, double Quant, const QVariant& NumNota,
                                                    const QVariant& Fornecedor, const QString& Obs, int Usuario) {
    if (Quant < -ToleranciaEstoque) throw EArgumentoInvalido(QStringLiteral("Quantidade inválida"));
    _BaixaEstoqueProdutosEstoqueSetor(Produto, Empresa, -Quant, Setor, teBloqueado, false);
    _BaixaEstoqueProdutosEstoque(Produto, Empresa, -Quant, teBloqueado, false);
    _InsereMovEstoque(Produto, Empresa, Setor, Data_, u'S', -Quant, {}, NumNota, Fornecedor, {}, Obs, Usuario, false);
}

// Moves a quantity from blocked to available inside one sector. Both columns change in one update,
// so their sum stays the same: blocked 8 and available 2 become 5 and 5 for Quant 3. The product
// total is left to the caller, which lets the fiscal and physical strategy repeat this step for a
// twin sector.
void TEstrategiaEstoquePadrao::_DisponibilizarNoSetor(const QString& Produto, const QString& Empresa, double Quant,
                                                     int Setor, bool ExigirBloqueado) {
    _TravarProduto(Produto, Empresa);
    // With ExigirBloqueado the row matches just when enough is blocked, so a short quantity shows
    // as no row affected. Without it, a missing sector row is the one thing that leads to the
    // exception below.
    auto setor = NovoComando(QStringLiteral("/* TEstrategiaEstoquePadrao.DisponibilizarEstoque() */\n"
                                            "update produtos_estoque set\n"
                                            " nestoqbloq = nestoqbloq - :quant, nestoqatual = nestoqatual + :quant\n"
                                            "where (acodempresa = :acodempresa) and\n"
                                            "(acodproduto = :acodproduto) and\n") +
                             (ExigirBloqueado ? QStringLiteral("(setor_id = :setor_id) and \n(nestoqbloq >= :quant)")
                                              : QStringLiteral("(setor_id = :setor_id)")));
    LigarEstoque(*setor, {{"quant", Quant}, {"acodempresa", ChaveEstoque(Empresa)}, {"acodproduto", ChaveEstoque(Produto)}, {"setor_id", Setor}});
    ExecutarNoEstoqueDisputado(*setor, Produto);
    if (setor->RowsAffected() <= 0)
        throw Exception(QStringLiteral("Não foi possível disponibilizar a quantidade solicitada do produto %1 no setor %2 "
                                       "porque não há quantidade suficiente no estoque \"Ag. marcação de preços\" ou o "
                                       "registro não foi encontrado")
                            .arg(Produto)
                            .arg(Setor));
}

// Releases blocked goods for sale in the sector and in the product total. It writes no journal
// row, since the goods entered the journal when they came in blocked and their number does not
// change here.
void TEstrategiaEstoquePadrao::DisponibilizarEstoque(const QString& Produto, const QString& Empresa, double Quant,
                                                     int Setor) {
    _DisponibilizarNoSetor(Produto, Empresa, Quant, Setor, true);
    // The total carries its own condition on the blocked quantity. When the sector had enough but
    // this update finds too little, sector and total no longer agree, and the message therefore
    // points the user to the synchronising tool.
    auto produto = NovoComando(QStringLiteral("/* TEstrategiaEstoquePadrao.DisponibilizarEstoque() */\n"
                                              "update produtos set\n"
                                              " nestoqbloq = nestoqbloq - :quant, nestoqatual = nestoqatual + :quant\n"
                                              "where (acodempresa = :acodempresa) and\n"
                                              "(acodproduto = :acodproduto) and\n"
                                              "(nestoqbloq >= :quant)"));
    LigarEstoque(*produto, {{"quant", Quant}, {"acodempresa", ChaveEstoque(Empresa)}, {"acodproduto", ChaveEstoque(Produto)}});
    ExecutarNoEstoqueDisputado(*produto, Produto);
    if (produto->RowsAffected() <= 0)
        throw Exception(QStringLiteral("Não foi possível disponibilizar a quantidade solicitada do produto %1 porque não "
                                       "há quantidade suficiente no estoque \"Ag. marcação de preços\" ou o registro não "
                                       "foi encontrado. Tente sincronizar os estoques usando a ferramenta especial pra "
                                       "isso no menu Ferramentas")
                            .arg(Produto));
}

// Moves a quantity from available to reserved in the sector and in the product total, then records
// it under the order. The sign of Pedido matters: above 0 it is an order with a row in
// estoq_reserv, below 0 it stands for a requisition, which moves the quantities but has no such
// row, and 0 is refused because the reservation would belong to nothing. No journal row is
// written, as the goods stay in stock.
void TEstrategiaEstoquePadrao::_ReservarNoSetor(const QString& Produto, const QString& Empresa, double Quant,
                                                int Setor, int Pedido, bool Verificar) {
    if (Pedido == 0) throw Exception(QStringLiteral("Pedido_ID não pode ser zero (%1, line %2)").arg(QStringLiteral(__FILE__)).arg(__LINE__));
    const QString comentario = QStringLiteral("/* TEstrategiaEstoquePadrao._Reservar() */\n");
    // The availability condition goes into the where clause of the update itself, so no other
    // station can take the goods between a check and the reservation. With 5 available, a request
    // for 6 matches no row in the sector and fails there.
    const QString condicao = Verificar ? QStringLiteral("\n and (nestoqatual >= :quant)") : QString();
    _TravarProduto(Produto, Empresa);
    auto setor = NovoComando(comentario + QStringLiteral("update produtos_estoque set\n"
                                                         " nestoqatual = nestoqatual - :quant, nestoqreserv = nestoqreserv + :quant\n"
                                                         "where (acodempresa = :acodempresa)\n"
                                                         "and (acodproduto = :acodproduto)\n"
                                                         "and (setor_id = :setor_id)") +
                             condicao);
    LigarEstoque(*setor, {{"quant", Quant}, {"acodempresa", ChaveEstoque(Empresa)}, {"acodproduto", ChaveEstoque(Produto)}, {"setor_id", Setor}});
    ExecutarNoEstoqueDisputado(*setor, Produto);
    if (setor->RowsAffected() <= 0)
        throw Exception(QStringLiteral("Não foi possível reservar a quantidade solicitada do produto %1 no setor %2 "
                                       "pedido id %3 porque não há quantidade suficiente no estoque ou o registro não "
                                       "foi encontrado")
                            .arg(Produto)
                            .arg(Setor)
                            .arg(Pedido));
    auto produto = NovoComando(comentario + QStringLiteral("update produtos set\n"
                                                           " nestoqatual = nestoqatual - :quant, nestoqreserv = nestoqreserv + :quant\n"
                                                           "where (acodempresa = :acodempresa)\n"
                                                           "and (acodproduto = :acodproduto)") +
                               condicao);
    LigarEstoque(*produto, {{"quant", Quant}, {"acodempresa", ChaveEstoque(Empresa)}, {"acodproduto", ChaveEstoque(Produto)}});
    ExecutarNoEstoqueDisputado(*produto, Produto);
    // ReservarPeloPedido passes a negative id for a requisition; its quantities are reserved
    // above, but estoq_reserv keeps orders alone.
    if (Pedido < 0) return;
    // Adds to the order's existing row first, so an order with two lines of one product keeps a
    // single row: a line of 3 creates it and a line of 2 raises it to 5.
    auto reserva = NovoComando(comentario + QStringLiteral("update estoq_reserv\n"
                                                           "set quant = quant + :quant\n"
                                                           "where (acodempresa = :acodempresa)\n"
                                                           "and (acodproduto = :acodproduto)\n"
                                                           "and (pedido_id = :pedido_id)"));
    LigarEstoque(*reserva, {{"quant", Quant}, {"acodempresa", ChaveEstoque(Empresa)}, {"acodproduto", ChaveEstoque(Produto)}, {"pedido_id", Pedido}});
    reserva->ExecQuery();
    // No row was updated, so one has to be created, unless the quantity is practically zero: then
    // there is nothing worth a row and the method ends without error.
    if (reserva->RowsAffected() > 0 || std::fabs(Quant) < 0.00001) return;
    // Takes the station from the order itself by selecting from pedidos. An order id that does not
    // exist selects nothing, so nothing is inserted and the exception below reports it.
    auto nova = NovoComando(comentario + QStringLiteral("insert into estoq_reserv\n"
                                                        "(acodempresa, acodproduto, sestacao, quant, pedido_id)\n"
                                                        "select :acodempresa, :acodproduto, p.estacao_id, :quant, p.id\n"
                                                        "from pedidos p\n"
                                                        "where p.id = :pedido_id"));
    LigarEstoque(*nova, {{"quant", Quant}, {"acodempresa", ChaveEstoque(Empresa)}, {"acodproduto", ChaveEstoque(Produto)}, {"pedido_id", Pedido}});
    nova->ExecQuery();
    if (nova->RowsAffected() <= 0)
        throw Exception(QStringLiteral("_Reservar: Não foi possível inserir registro na tabela ESTOQ_RESERV"));
}

// Adds product and order to whatever went wrong below and raises it as EEstoqueError, so callers
// have one type to catch for a failed reservation and still see the original message after the
// line break. The original exception type is lost in the process.
void TEstrategiaEstoquePadrao::_Reservar(const QString& Produto, const QString& Empresa, double Quant, int Setor,
                                         int Pedido, bool Verificar) {
    try {
        _ReservarNoSetor(Produto, Empresa, Quant, Setor, Pedido, Verificar);
    } catch (const Exception& e) {
        throw EEstoqueError(QStringLiteral("Ocorreu um erro tentando reservar o estoque do produto %1 pedido id %2\r\n%3")
                                .arg(Produto)
                                .arg(Pedido)
                                .arg(e.Message()));
    }
}

// Gives an order's reserved quantities back to the available stock and then deletes its rows in
// estoq_reserv. The quantities come from those rows, not from the order's lines, so what returns
// is what is still reserved after partial withdrawals. An order without reservations passes
// through without error.
void TEstrategiaEstoquePadrao::CancelarReservasDoPedido(const QString& Empresa, int Pedido) {
    const QString comentario = QStringLiteral("/* TEstrategiaEstoquePadrao.CancelarReservasDoPedido() */\n");
    try {
        auto reservas = NovoComando(comentario + QStringLiteral("select pedido_id, acodproduto, quant\n"
                                                                "from estoq_reserv\n"
                                                                "where (acodempresa = :acodempresa) and\n"
                                                                "(pedido_id = :pedido_id)"));
        LigarEstoque(*reservas, {{"acodempresa", ChaveEstoque(Empresa)}, {"pedido_id", Pedido}});
        reservas->ExecQuery();
        TLoteEstoque lote;
        for (; !reservas->Eof(); reservas->Next()) {
            const QString produto = reservas->FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
            const double quant = reservas->FieldByName(QStringLiteral("QUANT")).AsFloat();
            // The posting is queued here and runs in Aplicar, after the loop has ended. Product,
            // company and quantity are therefore captured as copies; references to the loop's
            // variables would be dangling by then.
            lote.Adicionar(produto, Empresa, GetSetorPadrao(), [this, comentario, Empresa, produto, quant] {
                try {
                    _TravarProduto(produto, Empresa);
                    // The mirror image of _ReservarNoSetor on the default sector: available goes
                    // up and reserved goes down by the same quantity, in one update. Sector and
                    // product are both required to exist; either one missing stops the
                    // cancellation.
                    auto setor = NovoComando(
                        comentario +
                        QStringLiteral("update produtos_estoque set\n"
                                       " nestoqatual = nestoqatual + :quant, nestoqreserv = nestoqreserv - :quant\n"
                                       "where (acodempresa = :acodempresa) and\n"
                                       "(acodproduto = :acodproduto) and\n"
                                       "(setor_id = :setor_id)"));
                    LigarEstoque(*setor, {{"quant", quant},
                                          {"acodempresa", ChaveEstoque(Empresa)},
                                          {"acodproduto", produto},
                                          {"setor_id", GetSetorPadrao()}});
                    ExecutarNoEstoqueDisputado(*setor, produto);
                    if (setor->RowsAffected() <= 0)
                        throw Exception(QStringLiteral(
                            "CancelarReservasDoPedido: Não foi possível atualizar a tabela PRODUTOS_ESTOQUE"));
                    auto total = NovoComando(
                        comentario +
                        QStringLiteral("update produtos set\n"
                                       " nestoqatual = nestoqatual + :quant, nestoqreserv = nestoqreserv - :quant\n"
                                       "where (acodempresa = :acodempresa) and\n"
                                       "(acodproduto = :acodproduto)"));
                    LigarEstoque(*total,
                                 {{"quant", quant}, {"acodempresa", ChaveEstoque(Empresa)}, {"acodproduto", produto}});
                    ExecutarNoEstoqueDisputado(*total, produto);
                    if (total->RowsAffected() <= 0)
                        throw Exception(
                            QStringLiteral("CancelarReservasDoPedido: Não foi possível atualizar a tabela PRODUTOS"));
                } catch (const EIBError& e) {
                    // Any database error stops here: the reservations are deleted
                    // only once every quantity went back.
                    if (e.SQLCode() == -297) {
                        // SQLCODE -297 is a violated CHECK constraint, here raised when the
                        // subtraction leaves a reserved quantity the table does not accept. The
                        // constraint's name is found in the message text and chooses the wording
                        // for the user, so renaming a constraint in the database also means
                        // changing these strings.
                        const QString msg = e.Message();
                        if (msg.contains(QLatin1String("CHK_PRODUTOS_EST_RESERV")) ||
                            msg.contains(QLatin1String("CHK_PRODUTOS_ESTOQUE_RESERV")))
                            throw EEstoqueError(
                                QStringLiteral("Houve uma tentativa de retirar do ESTOQUE RESERVADO do produto %1 "
                                               "uma quantidade superior à quantidade disponível")
                                    .arg(produto));
                        if (msg.contains(QLatin1String("CHK_PRODUTOS_ESTOQ_RESERV")))
                            throw EEstoqueError(
                                QStringLiteral("Houve uma tentativa de retirar do ESTOQUE RESERVADO do produto %1 "
                                               "uma quantidade superior à quantidade disponível ou atribuir um "
                                               "valor desconhecido")
                                    .arg(produto));
                    }
                    // Errors with another code or another constraint go on unchanged to the outer
                    // handler, which adds that the cancellation failed.
                    throw;
                }
            });
        }
        reservas->Close();
        // The postings run with the reading cursor closed and before the delete. If one of them
        // throws, the delete is not reached, and the rows that say how much is reserved are still
        // there for another attempt.
        lote.Aplicar();
        auto apagar = NovoComando(comentario + QStringLiteral("delete from estoq_reserv\n"
                                                              "where (acodempresa = :acodempresa) and\n"
                                                              "(pedido_id = :pedido_id)"));
        LigarEstoque(*apagar, {{"acodempresa", ChaveEstoque(Empresa)}, {"pedido_id", Pedido}});
        apagar->ExecQuery();
    } catch (const Exception& e) {
        throw EEstoqueError(
            QStringLiteral("Ocorreu um erro tentando cancelar as reservas do pedido.\r\n%1").arg(e.Message()));
    }
}

// Records a counted quantity for one sector without changing the stock. The figure waits in
// quant_cont until EncerrarBalanco turns it into the current stock or CancelarBalanco clears it. A
// product without a row in the sector is an error, as there is nowhere to keep the count.
void TEstrategiaEstoquePadrao::SetQuantContada(const QString& Produto, const QString& Empresa, int Setor,
                                               TDateTime Data_, double Quant) {
    auto cmd = NovoComando(QStringLiteral("/* TEstrategiaEstoquePadrao.SetQuantContada() */\n"
                                          "update produtos_estoque set \n"
                                          " data_cont = :data_cont,\n"
                                          " quant_cont = :quant_cont\n"
                                          "where (acodproduto = :acodproduto)\n"
                                          " and (acodempresa = :acodempresa)\n"
                                          " and (setor_id = :setor_id)"));
    LigarEstoque(*cmd, {{"data_cont", ValorData(Data_)},
                 {"quant_cont", Quant},
                 {"acodproduto", ChaveEstoque(Produto)},
                 {"acodempresa", ChaveEstoque(Empresa)},
                 {"setor_id", Setor}});
    cmd->ExecQuery();
    if (cmd->RowsAffected() <= 0)
        throw Exception(QStringLiteral("Não foi possível atualizar a quantidade contada do produto %1 no setor %2")
                            .arg(Produto, QString::number(Setor)));
}

void TEstrategiaEstoquePadrao::CancelarBalanco(const QString& Empresa) {
    const QString comentario = QStringLiteral("/* TEstrategiaEstoquePadrao.CancelarBalanco() */\n");
    // Asks first whether a count is open at all, so that cancelling with nothing marked is
    // reported instead of passing as done.
    auto conta = NovoComando(comentario + QStringLiteral("select count(*)\n"
                                                         "from produtos p \n"
                                                         "where p.lbalanco = 'T' and acodempresa = :acodempresa"));
    LigarEstoque(*conta, {{"acodempresa", ChaveEstoque(Empresa)}});
    conta->ExecQuery();
    if (conta->Eof() || conta->Fields()[0].AsInteger() == 0)
        throw uAppCore::EValidationError(QStringLiteral("Operação não pode ser realizada: Não há produtos em balanço"));
    conta->Close();
    // The counts must be cleared while lbalanco is still 'T', because that flag selects the
    // products; resetting it first would leave old counted quantities behind for the next count.
    // The company is filtered in the join condition, not in the inner select.
    auto limpar = NovoComando(comentario + QStringLiteral(
        "merge into produtos_estoque e\n"
        "using (select acodproduto, acodempresa from produtos where lbalanco = 'T') p on (p.acodproduto = "
        "e.acodproduto and p.acodempresa = e.acodempresa and p.acodempresa = :acodempresa)\n"
        "when matched then update set quant_cont = 0, data_cont = NULL"));
    LigarEstoque(*limpar, {{"acodempresa", ChaveEstoque(Empresa)}});
    limpar->ExecQuery();
    auto desmarcar = NovoComando(comentario + QStringLiteral("update produtos set lbalanco = 'F' where acodempresa = :acodempresa"));
    LigarEstoque(*desmarcar, {{"acodempresa", ChaveEstoque(Empresa)}});
    desmarcar->ExecQuery();
}

// Rebuilds a sector's stock at the end of a day from the journal alone: the quantity of the latest
// opening row, plus the entries after it, minus the exits after it, both up to the end of Data_.
// For an opening of 10, entries of 5 and 3 and an exit of 4 the result is 10 + 8 - 4 = 14. The
// date limits entries and exits, not the opening row.
double TEstrategiaEstoquePadrao::GetEstoqueDoDiaNoSetor(const QString& Produto, const QString& Empresa,
                                                        TDateTime Data_, const QVariant& Setor) {
    const QString filtro = QStringLiteral("from movestoq\n"
                                          "where (acodempresa = :ACODEMPRESA) and\n"
                                          " (acodproduto = :ACODPRODUTO) and\n"
                                          " (setor_id = :setor_id) and\n");
    // Each step's first column, 0 when empty; icont_inicial and data only where the text has them.
    qint64 inicial = 0;
    // The lambda reads inicial by reference, so the order of the calls matters: the first one
    // finds the opening row's counter, and the others use it as their starting point. ComData must
    // be true exactly when the text contains :data.
    const auto quantidade = [&](const QString& Comentario, const QString& Sql, bool ComData) {
        auto cmd = NovoComando(QStringLiteral("/* TBaseProdutos.GetEstoqueDoDiaNoSetor() %1 */\n").arg(Comentario) + Sql);
        LigarEstoque(*cmd, {{"ACODEMPRESA", ChaveEstoque(Empresa)}, {"ACODPRODUTO", ChaveEstoque(Produto)}});
        cmd->ParamByName(QStringLiteral("setor_id")).SetAsInteger(Setor.toInt());
        if (cmd->Params().FindParam(QStringLiteral("icont_inicial")))
            cmd->ParamByName(QStringLiteral("icont_inicial")).SetAsLargeInt(inicial);
        // The end of the day: a movement at 23:59:59 still counts.
        if (ComData)
            cmd->ParamByName(QStringLiteral("data")).SetAsDateTime(DateOf(Data_) + (86400000.0 - 1) / 86400000.0);
        cmd->ExecQuery();
        return cmd->Eof() || cmd->Fields()[0].IsNull() ? 0.0 : cmd->Fields()[0].AsFloat();
    };
    // The counter is read as a double, which holds whole numbers exactly up to 2 to the power of
    // 53. With no opening row max() gives NULL, read as 0, so the later queries start from the
    // beginning of the journal.
    inicial = qint64(quantidade(QStringLiteral("CONTADOR INICIAL"),
                                QStringLiteral("select max(icontador)\n") + filtro + QStringLiteral(" (atipomov = 'I')"),
                                false));
    const double qtdeInicial = quantidade(QStringLiteral("QTDE INICIAL"),
                                          QStringLiteral("select nqtdemov\n") + filtro + QStringLiteral(" (icontador = :icont_inicial)"), false);
    const double entradas = quantidade(QStringLiteral("QTDE ENTRADA"),
                                       QStringLiteral("select sum(nqtdemov)\n") + filtro +
                                           QStringLiteral(" (icontador > :icont_inicial) and\n (dimplantacao < :data) and\n (atipomov = 'E') "),
                                       true);
    // The comparison includes the opening row's own counter, unlike the one for the entries, but
    // this makes no difference: that row has type 'I' and the query asks for 'S'.
    const double saidas = quantidade(QStringLiteral("QTDE SAIDA"),
                                     QStringLiteral("select sum(nqtdemov)\n") + filtro +
                                         QStringLiteral(" (icontador >= :icont_inicial) and\n (dimplantacao < :data) and\n (atipomov = 'S') "),
                                     true);
    // Exits are stored with a negative sign, so their sum is negative; taking its size and
    // subtracting it gives the same result as adding it.
    return qtdeInicial + entradas - std::fabs(saidas);
}

// Closes a stock count. The steps depend on their order: the journal rows need the old
// nestoqatual, so they come before the merge that replaces it; the product totals are summed from
// the new sector rows; and lbalanco, which selects the products in the earlier statements, is
// reset last.
void TEstrategiaEstoquePadrao::EncerrarBalanco(const QString& Empresa, int Usuario) {
    const QString comentario = QStringLiteral("/* TEstrategiaEstoquePadrao.EncerrarBalanco() */\n");
    // Binds just the company, so a text passed to it must contain :acodempresa and no other
    // parameter.
    const auto executar = [&](const QString& Sql) {
        auto cmd = NovoComando(comentario + Sql);
        LigarEstoque(*cmd, {{"acodempresa", ChaveEstoque(Empresa)}});
        cmd->ExecQuery();
    };
    QStringList produtos;
    {
        auto emBalanco = NovoComando(comentario + QStringLiteral("select p.acodproduto, p.acodempresa\n"
                                                                 "from produtos p \n"
                                                                 "where (p.acodempresa = :acodempresa)\n"
                                                                 "  and (p.lbalanco = 'T')") +
                                     SemServicos + QStringLiteral("\norder by p.acodproduto, p.acodempresa"));
        LigarEstoque(*emBalanco, {{"acodempresa", ChaveEstoque(Empresa)}});
        // The codes are copied into a list and the cursor ends with the block, so the statements
        // that change these products do not run against an open query on them.
        for (emBalanco->ExecQuery(); !emBalanco->Eof(); emBalanco->Next()) produtos << emBalanco->Fields()[0].AsString();
    }
    if (produtos.isEmpty())
        throw EOperacaoInvalida(QStringLiteral("Operação não pode ser realizada: Não há produtos em balanço"));
    // Sets the reservations of the products being counted to 0 but keeps the rows. This matches
    // the merge below, which sets the sectors' reserved quantity to 0 as well.
    executar(QStringLiteral("merge into estoq_reserv r\n"
                            "using (select acodproduto, acodempresa from produtos where lbalanco = 'T' and acodempresa = "
                            ":acodempresa) p on (r.acodproduto = p.acodproduto and r.acodempresa = p.acodempresa)\n"
                            "when matched then update set quant = 0"));
    // One moment for the whole count, so that all its journal rows carry the same date and time.
    const TDateTime agora = Now();
    // Compares the counted quantity with the recorded one for each sector of each product and
    // journals what differs; the stock itself is changed afterwards, for all of them together.
    for (const QString& produto : produtos) {
        auto setores = NovoComando(comentario + QStringLiteral("select e.acodproduto, e.setor_id, e.nestoqatual, e.quant_cont quant\n"
                                                               "from produtos_estoque e\n"
                                                               "where (e.acodproduto = :acodproduto) and (e.acodempresa = :acodempresa)\n"
                                                               "order by 2"));
        LigarEstoque(*setores, {{"acodproduto", produto}, {"acodempresa", ChaveEstoque(Empresa)}});
        for (setores->ExecQuery(); !setores->Eof(); setores->Next()) {
            const int setor = setores->Fields()[1].AsInteger();
            // A sector that was not counted has NULL here and is treated as counted with 0.
            const double contado = setores->Fields()[3].IsNull() ? 0 : setores->Fields()[3].AsFloat();
            if (EstoqueInicializado(produto, Empresa, setor)) {
                // Counted 8 against 10 recorded gives -2, journalled as 'S' with -2 and marked as
                // an adjustment; counted 12 gives 'E' with 2. Equal figures write no row.
                const double diferenca = contado - setores->Fields()[2].AsFloat();
                if (std::fabs(diferenca) > ToleranciaEstoque)
                    _InsereMovEstoque(produto, Empresa, setor, agora, diferenca > 0 ? u'E' : u'S', diferenca, {}, {}, {}, {},
                                      QStringLiteral("AJUSTE DE ESTOQUE (BALANÇO)"), Usuario, true);
            } else {
                // A sector without an opening row has nothing to be adjusted against, so the count
                // becomes its opening stock, with its own 'I' row instead of an adjustment.
                _InicializeEstoque(produto, Empresa, contado, agora, setor, Usuario);
            }
        }
    }
    // Replaces the recorded stock by the counted one and clears the count for the next time. It
    // must run after the loop, which still needs both figures to work out the difference.
    executar(QStringLiteral("merge into produtos_estoque e\n"
                            "using (select acodproduto, acodempresa from produtos where lbalanco = 'T') p on (p.acodproduto = "
                            "e.acodproduto and p.acodempresa = e.acodempresa and p.acodempresa = :acodempresa)\n"
                            "when matched then update set nestoqatual = e.quant_cont, nestoqreserv = 0, quant_cont = 0, "
                            "data_cont = NULL"));
    executar(QStringLiteral("merge into produtos p\n"
                            "using (select acodproduto, acodempresa, sum(nestoqatual) nestoqatual, sum(nestoqreserv) "
                            "nestoqreserv, sum(nestoqbloq) nestoqbloq\n"
                            "       from produtos_estoque\n"
                            "       group by acodproduto, acodempresa) e on (p.acodproduto = e.acodproduto and p.acodempresa = "
                            "e.acodempresa and p.lbalanco = 'T' and p.acodempresa = :acodempresa)\n"
                            "when matched then update set nestoqatual = e.nestoqatual, nestoqreserv = e.nestoqreserv, "
                            "nestoqbloq = e.nestoqbloq"));
    // Ends the count. The merges above look for lbalanco = 'T', so resetting it earlier would
    // leave them without products.
    executar(QStringLiteral("update produtos set lbalanco = 'F' where acodempresa = :acodempresa and lbalanco = 'T'"));
}

// Turns an unknown product into a clear error before any change is made; the product has to exist
// in this very company, not just under the same code elsewhere.
void TEstrategiaEstoquePadrao::_ExigirProduto(const QString& Produto, const QString& Empresa) {
    auto cmd = NovoComando(QStringLiteral("select count(*) from produtos where acodproduto = :acodproduto and "
                                          "acodempresa = :acodempresa"));
    LigarEstoque(*cmd, {{"acodproduto", ChaveEstoque(Produto)}, {"acodempresa", ChaveEstoque(Empresa)}});
    cmd->ExecQuery();
    if (cmd->Eof() || cmd->Fields()[0].AsInteger() == 0) throw uAppCore::ERecNotFoundError(QStringLiteral("Produto não localizado"));
}

// Changes the opening stock of a sector after the fact and carries the difference to everything
// built on it. Raising it from 10 to 12 adds 2 to the opening row, to the available and initial
// quantities of sector and product, and to the product's items in inventories dated after the
// opening. The later movements stay as they are.
void TEstrategiaEstoquePadrao::AlterarSaldoInicial(const QString& Produto, const QString& Empresa,
                                                   double SaldoInicial, bool VerificarProduto, int Setor) {
    const QString comentario = QStringLiteral("/* TEstrategiaEstoquePadrao.AlterarSaldoInicial() */\n");
    if (SaldoInicial < -ToleranciaEstoque)
        throw EArgumentoInvalido(
            Format(QStringLiteral("Não é possível alterar o saldo inicial do produto \"%s\". Saldo inicial inválido: %f"),
                   {Produto, SaldoInicial}));
    if (VerificarProduto) _ExigirProduto(Produto, Empresa);
    // An initializer_list does not own its elements; they live as long as this variable does. It
    // can be reused for the statements of this method but must not be returned or kept beyond it.
    const TParametrosEstoque chave{{"acodproduto", ChaveEstoque(Produto)},
                                   {"acodempresa", ChaveEstoque(Empresa)},
                                   {"setor_id", Setor}};
    auto inicial = NovoComando(comentario + QStringLiteral("select dimplantacao, nqtdemov\n"
                                                           "from movestoq\n"
                                                           "where acodproduto = :acodproduto and acodempresa = "
                                                           ":acodempresa and atipomov = 'I' and setor_id = :setor_id"));
    LigarEstoque(*inicial, chave);
    inicial->ExecQuery();
    // There is no opening balance to change, and this method does not create one;
    // InicializarEstoqueSeNecessario does that.
    if (inicial->Eof()) {
        GetLogger()->Debug(QStringLiteral("AlterarSaldoInicial: no initial stock of product %1, sector %2")
                               .arg(Produto)
                               .arg(Setor));
        throw EOperacaoInvalida(Format(QStringLiteral("O estoque do produto \"%s\" ainda não foi inicializado"), {Produto}));
    }
    // Both values are read before the cursor is closed: the date decides which inventories follow
    // the change, and the old quantity gives the difference.
    const TDateTime data = inicial->Fields()[0].AsDateTime();
    const double anterior = inicial->Fields()[1].AsFloat();
    inicial->Close();
    // A change within the tolerance ends here, without touching stock or inventories and without
    // an entry in the event log.
    if (std::fabs(SaldoInicial - anterior) <= ToleranciaEstoque) return;

    const double diferenca = SaldoInicial - anterior;
    auto movimento = NovoComando(comentario + QStringLiteral("update movestoq set\n"
                                                             "  nqtdemov = nqtdemov + :quant\n"
                                                             "where acodproduto = :acodproduto and acodempresa = "
                                                             ":acodempresa and atipomov = 'I' and setor_id = :setor_id"));
    // Two calls fill one statement: first the shared key, then the quantity. This works because
    // LigarEstoque sets the parameters it is given and leaves the others alone.
    LigarEstoque(*movimento, chave);
    LigarEstoque(*movimento, {{"quant", diferenca}});
    movimento->ExecQuery();
    // Goes through BaixarDisponivel and its hook, so a strategy that treats the product total
    // differently or keeps a twin sector also applies its rule to this difference. No movement is
    // journalled, since the opening row itself was corrected.
    BaixarDisponivel(Produto, Empresa, diferenca, Setor, false);
    // The initial columns are posted directly: no strategy leaves them out.
    _BaixaEstoqueProdutosEstoqueSetor(Produto, Empresa, diferenca, Setor, teInicial, false);
    _BaixaEstoqueProdutosEstoque(Produto, Empresa, diferenca, teInicial, false);

    // Inventories taken after the opening recorded a stock that included the old opening balance,
    // so they have to move by the same difference. One dated exactly at the opening is left as it
    // is.
    auto inventarios = NovoComando(comentario + QStringLiteral("select * from inventarios where data > :data and "
                                                               "acodempresa = :acodempresa"));
    LigarEstoque(*inventarios, {{"data", ValorData(data)}, {"acodempresa", ChaveEstoque(Empresa)}});
    inventarios->ExecQuery();
    QList<int> contagens;
    for (; !inventarios->Eof(); inventarios->Next())
        contagens << inventarios->FieldByName(QStringLiteral("ID")).AsInteger();
    inventarios->Close();
    // The ids were collected first, so the updates run with the query closed. An inventory that
    // does not list the product matches no item, which is no error.
    for (int inventario : contagens) {
        auto item = NovoComando(comentario + QStringLiteral("update inventarios_items set\n"
                                                            "  quant = quant + :quant\n"
                                                            "where acodproduto = :acodproduto and inventario_id = "
                                                            ":inventario_id"));
        LigarEstoque(*item, {{"quant", diferenca}, {"acodproduto", ChaveEstoque(Produto)}, {"inventario_id", inventario}});
        item->ExecQuery();
    }
    // Tests and tools run without the process-wide event log.
    if (TSysEventLogger* log = GetSysEventLogger(true))
        log->RegistrarEventoDoUsuario(
            4, Format(QStringLiteral("Saldo inicial do produto %s alterado de %.4g para %.4g"), {Produto, anterior, SaldoInicial}));
}

// Brings the current stock to Quant by changing the opening balance, so that the journal leads to
// the new figure without an adjustment row. It works out the opening that fits the recorded
// movements and leaves the change to AlterarSaldoInicial.
void TEstrategiaEstoquePadrao::AlterarEstoqueAtual(const QString& Produto, const QString& Empresa, double Quant,
                                                   int Setor) {
    const QString comentario = QStringLiteral("/* TEstrategiaEstoquePadrao.AlterarEstoqueAtual() */\n");
    if (Quant < -ToleranciaEstoque)
        throw EArgumentoInvalido(
            Format(QStringLiteral("Não é possível alterar o saldo inicial do produto \"%s\". Estoque atual inválido: %f"),
                   {Produto, Quant}));
    _ExigirProduto(Produto, Empresa);
    const TParametrosEstoque chave{{"acodproduto", ChaveEstoque(Produto)},
                                   {"acodempresa", ChaveEstoque(Empresa)},
                                   {"setor_id", Setor}};
    auto bloqueado = NovoComando(comentario + QStringLiteral("select\n"
                                                             "  pe.nestoqbloq \n"
                                                             "from produtos_estoque pe\n"
                                                             "where\n"
                                                             "(pe.acodproduto = :acodproduto) and \n"
                                                             "(pe.setor_id = :setor_id) and \n"
                                                             "(pe.acodempresa = :acodempresa) "));
    LigarEstoque(*bloqueado, chave);
    bloqueado->ExecQuery();
    // Goods that came in blocked are in the journal as entries but in nestoqbloq, not in the
    // available stock. The calculation below would take them for available, so it is refused while
    // something is blocked. A missing sector row passes this test; AlterarSaldoInicial then
    // reports a stock that was not initialised.
    if (!bloqueado->Eof() && std::fabs(bloqueado->Fields()[0].AsFloat()) > 0.001)
        throw uAppCore::EValidationError(QStringLiteral("Erro: Não é possível realizar operação quando há estoque "
                                                        "bloqueado para o produto. Verifique e tente novamente"));
    bloqueado->Close();
    // Sums the movements after the latest opening row, the same starting point
    // GetEstoqueDoDiaNoSetor uses. Exits are stored negative and are turned around here, so both
    // results are normally positive numbers.
    auto journal = NovoComando(
        comentario + QStringLiteral("select\n"
                                    "  sum(case when m.atipomov = 'E' then m.nqtdemov else 0 end) qtd_ent, sum(case "
                                    "when m.atipomov = 'S' then -m.nqtdemov else 0 end) qtd_sai \n"
                                    "from movestoq m\n"
                                    "where\n"
                                    "  (m.icontador > ( \n"
                                    "    select\n"
                                    "      coalesce(max(m.icontador), 0) \n"
                                    "    from movestoq m\n"
                                    "    where (m.acodempresa = :acodempresa) and (m.setor_id = :setor_id) and\n"
                                    "      (m.acodproduto = :acodproduto) and (m.atipomov = 'I'))) and\n"
                                    "  (m.nqtdemov <> 0) and \n"
                                    "  (m.acodproduto = :acodproduto) and (m.setor_id = :setor_id) and (m.acodempresa = "
                                    ":acodempresa)"));
    LigarEstoque(*journal, chave);
    journal->ExecQuery();
    const double entradas = journal->Eof() ? 0 : journal->Fields()[0].AsFloat();
    const double saidas = journal->Eof() ? 0 : journal->Fields()[1].AsFloat();
    journal->Close();
    // Stock is opening + entries - exits, solved for the opening. With entries 5, exits 3 and a
    // wanted stock of 20 the opening must be 20 + 3 - 5 = 18, and 18 + 5 - 3 gives 20 again. If
    // the result is negative, as for a wanted 2 with entries 5 and no exits, AlterarSaldoInicial
    // refuses it.
    AlterarSaldoInicial(Produto, Empresa, Quant + saidas - entradas, true, Setor);
}

// Takes the goods of an order out of the available stock of the default sector, with one movement
// per product. The lines are summed first, so two lines of 2 and 3 leave the journal with a single
// exit of 5. Services are left out, and an order that does not exist ends the method without
// error.
void TEstrategiaEstoquePadrao::BaixarEstoqueDoPedido(int Pedido, bool Verificar, int Usuario) {
    const QString comentario = QStringLiteral("/* TEstrategiaEstoquePadrao.BaixarEstoqueDoPedido() */\n");
    auto pedido = NovoComando(comentario +
                              QStringLiteral("select p.numero, p.acodempresa from pedidos p where p.id = :pedido_id"));
    LigarEstoque(*pedido, {{"pedido_id", Pedido}});
    pedido->ExecQuery();
    if (pedido->Eof()) return;
    // Number and company are copied before the cursor closes: the number goes into the journal's
    // remark, and the company decides which product rows and stocks are used.
    const int numero = pedido->Fields()[0].AsInteger();
    const QString empresa = pedido->Fields()[1].AsString();
    pedido->Close();
    // The product joined in the order's company too: a code kept by two
    // companies would otherwise count every line twice.
    auto linhas = NovoComando(comentario + QStringLiteral("select ip.produto_id, sum(ip.qtde) as soma \n"
                                                          "from itemspedido ip\n"
                                                          "inner join produtos p on (ip.produto_id = p.acodproduto and "
                                                          "p.acodempresa = :acodempresa)\n"
                                                          "where (ip.pedido_id = :pedido_id)") +
                              SemServicos + QStringLiteral("\ngroup by ip.produto_id"));
    LigarEstoque(*linhas, {{"pedido_id", Pedido}, {"acodempresa", ChaveEstoque(empresa)}});
    linhas->ExecQuery();
    // The lines are read to the end and the query closed before the first posting, so no cursor is
    // open while the stock changes.
    QList<std::pair<QString, double>> produtos;
    for (; !linhas->Eof(); linhas->Next())
        produtos.append({linhas->Fields()[0].AsString(), linhas->Fields()[1].AsFloat()});
    linhas->Close();
    // The number is padded to six digits: order 123 appears as 000123.
    const QString obs = QStringLiteral("FINAL. OF. PED. Nº ") + FormatFloat(QStringLiteral("000000"), numero);
    TLoteEstoque lote;
    // The lambda runs later, in Aplicar, so it needs its own copies. The structured bindings are
    // copied under new capture names because C++17 does not allow them to be captured directly.
    for (const auto& [produto, soma] : produtos)
        lote.Adicionar(produto, empresa, GetSetorPadrao(),
                       [this, produto = produto, soma = soma, empresa, obs, Verificar, Usuario, Pedido] {
                           // The summed quantity is negated because the goods leave. DaReserva is
                           // false, so the posting uses the available column and the order's
                           // reservation is not touched here.
                           MovimentarEstoque(produto, empresa, Now(), -soma, GetSetorPadrao(), Verificar, {}, {}, {},
                                             {}, obs, Usuario, false, Pedido);
                       });
    lote.Aplicar();
}

// Reserves the lines of an order or, when Pedido is negative, of a requisition. One of three
// queries supplies product, company, quantity and status under the same column names, so the code
// after them need not know which one ran. Orders count just while not invoiced and in one of the
// listed states.
void TEstrategiaEstoquePadrao::ReservarPeloPedido(int Pedido, bool Verificar, bool LimitarAoDisponivel) {
    Assert(Pedido != 0, QStringLiteral("pPedidoId não pode ser zero"));
    const QString comentario = QStringLiteral("/* TEstrategiaEstoquePadrao.ReservarPeloPedido() */\n");
    const QString situacoes = QStringLiteral(" and (p.status in ('A','P','S','O','F','R','U','B'))");
    const QString servicos = QStringLiteral(" and (prd.tipoproduto not in ('2', '3'))");
    QString sql;
    // Products are joined in the order's company: a code kept by two
    // companies would otherwise reserve every line twice.
    if (LimitarAoDisponivel && Pedido > 0)
        sql = QStringLiteral("select i.produto_id acodproduto, p.acodempresa, i.status, minvalue(i.qtde, pe.nestoqatual) quant\n"
                             "from itemspedido i\n"
                             "inner join pedidos p on (i.pedido_id = p.id)\n"
                             "inner join produtos prd on (i.produto_id = prd.acodproduto and prd.acodempresa = p.acodempresa)\n"
                             "inner join produtos_estoque pe on (i.produto_id = pe.acodproduto and pe.setor_id = :setor_id "
                             "and pe.acodempresa = p.acodempresa)\n"
                             "where (p.id = :pedido_id)\n"
                             " and (p.lfaturado = 'F')") +
              servicos + situacoes;
    else if (Pedido < 0)
        sql = QStringLiteral("select i.acodproduto, r.acodempresa, i.qtde_atendida quant, 'E' status\n"
                             "from requisicoes_items i\n"
                             "inner join requisicoes r on (i.requisicao_id = r.id)\n"
                             "inner join produtos p on (i.acodproduto = p.acodproduto and p.acodempresa = r.acodempresa)\n"
                             "where (r.id = :pedido_id)") +
              SemServicos;
    else
        sql = QStringLiteral("select i.produto_id acodproduto, p.acodempresa, i.qtde quant, i.status\n"
                             "from itemspedido i \n"
                             "inner join pedidos p on (i.pedido_id = p.id)\n"
                             "inner join produtos prd on (i.produto_id = prd.acodproduto and prd.acodempresa = p.acodempresa)\n"
                             "where (p.id = :pedido_id)\n"
                             " and (p.lfaturado = 'F')") +
              servicos + situacoes;
    // The sign of Pedido decides between order and requisition, and the id is bound as it is, sign
    // included. With LimitarAoDisponivel an order's line is cut to what the sector has: 5 ordered
    // with 3 available reserves 3. That query needs a stock row for the product in the default
    // sector and drops lines without one; a requisition ignores the limit.
    auto linhas = NovoComando(comentario + sql);
    LigarEstoque(*linhas, {{"pedido_id", Pedido}});
    // The sector is a parameter of the limited query alone, so it is bound under the same
    // condition that chose that text.
    if (LimitarAoDisponivel && Pedido > 0) LigarEstoque(*linhas, {{"setor_id", GetSetorPadrao()}});
    linhas->ExecQuery();
    struct TLinha {
        QString Produto, Empresa;
        double Quant;
    };
    QList<TLinha> reservar;
    for (; !linhas->Eof(); linhas->Next()) {
        const double quant = linhas->FieldByName(QStringLiteral("QUANT")).AsFloat();
        // Lines with another status than 'E' are not reserved, nor are those with practically no
        // quantity, for instance when the limit cut them to 0. The requisition query returns a
        // constant 'E', so its lines pass the same test.
        if (std::fabs(quant) <= 0.00001 || linhas->FieldByName(QStringLiteral("STATUS")).AsString() != u"E") continue;
        reservar.append({linhas->FieldByName(QStringLiteral("ACODPRODUTO")).AsString(),
                         linhas->FieldByName(QStringLiteral("ACODEMPRESA")).AsString(), quant});
    }
    // The limited query reads nestoqatual, the very column the reservations change. Collecting the
    // lines and closing the query first keeps the postings from running against it.
    linhas->Close();
    TLoteEstoque lote;
    for (const TLinha& l : reservar)
        lote.Adicionar(l.Produto, l.Empresa, GetSetorPadrao(), [this, l, Pedido, Verificar] {
            // Calls _Reservar and not _ReservarNoSetor, so that the strategy's own choice of
            // sector applies to the line.
            _Reservar(l.Produto, l.Empresa, l.Quant, GetSetorPadrao(), Pedido, Verificar);
        });
    lote.Aplicar();
}

// ---- TEstrategiaEstoqueFiscalEFisico -------------------------------------------

double TEstrategiaEstoqueFiscalEFisico::GetEstoqueDisponivel(const QString& Produto, const QString& Empresa) {
    // Availability is read from sector 1001, on the physical side, because reservations are made
    // there: a reserved piece is already missing from this row but not yet from the fiscal sector.
    return GetEstoqueSetor(Produto, Empresa, 1001, teDisponivel);
}

double TEstrategiaEstoqueFiscalEFisico::GetEstoqueReservado(const QString& Produto, const QString& Empresa) {
    return GetEstoqueSetor(Produto, Empresa, 1001, teReservado);
}

// The hook after a sector posting in this strategy. A movement in a fiscal sector is repeated on
// its twin, while the product total takes the quantity once. Selling 4 from a fiscal sector with
// 10 leaves 6 in it, 6 in the twin and the total lowered by 4, not by 8.
void TEstrategiaEstoqueFiscalEFisico::_BaixaEstoqueProduto(const QString& Produto, const QString& Empresa,
                                                           double Quant, int Setor, quint8 Tipo) {
    if (Setor <= 1000) _BaixaEstoqueProdutosEstoqueSetor(Produto, Empresa, Quant, Gemeo(Setor), Tipo, false);
    _BaixaEstoqueProdutosEstoque(Produto, Empresa, Quant, Tipo, false);
}

// Completes a withdrawal of reserved goods after BaixarReservado has lowered the reserved stock of
// the physical sector. The product's available total is not posted, since it already went down
// when the goods were reserved.
void TEstrategiaEstoqueFiscalEFisico::_BaixaReservadoProduto(const QString& Produto, const QString& Empresa,
                                                             double Quant, int Setor, int /*Pedido*/) {
    // A sale of reserved goods from a fiscal sector leaves its available stock.
    if (Setor < 1000) _BaixaEstoqueProdutosEstoqueSetor(Produto, Empresa, Quant, Setor, teDisponivel, false);
    _BaixaEstoqueProdutosEstoque(Produto, Empresa, Quant, teReservado, false);
}

// As in the base strategy, but the reserved stock is taken from the physical sector even when the
// sale names the fiscal one, because _Reservar put it there. Setor is passed on unchanged, so the
// hook can still tell that the sale was fiscal.
void TEstrategiaEstoqueFiscalEFisico::BaixarReservado(const QString& Produto, const QString& Empresa, double Quant,
                                                      int Setor, int Pedido) {
    TRastroEstoque rastro(QStringLiteral("TEstrategiaEstoqueFiscalEFisico.BaixarReservado('%1', '%2', %3, %4, %5)")
                              .arg(Produto, Empresa, QString::number(Quant, 'g'), QString::number(Setor), QString::number(Pedido)));
    // Trace with 10 in both sectors and 4 reserved: the physical one has 6 available and 4
    // reserved, the fiscal one still 10 available. Selling the 4 through the fiscal sector brings
    // the physical reserved stock to 0 here, and the hook lowers the fiscal available stock to 6,
    // so both sides agree again.
    const int fisico = Setor < 1000 ? Gemeo(Setor) : Setor;
    _BaixaEstoqueProdutosEstoqueSetor(Produto, Empresa, Quant, fisico, teReservado, false);
    _BaixarLinhaReserva(Produto, Empresa, Quant, Pedido);
    _BaixaReservadoProduto(Produto, Empresa, Quant, Setor, Pedido);
}

// A reservation concerns the goods on the shelf, so it is made in the physical sector, and the
// fiscal one does not change until the sale. Errors of _ReservarNoSetor pass through as they are,
// without the EEstoqueError wrapping of the base version.
void TEstrategiaEstoqueFiscalEFisico::_Reservar(const QString& Produto, const QString& Empresa, double Quant,
                                                int Setor, int Pedido, bool Verificar) {
    _ReservarNoSetor(Produto, Empresa, Quant, Setor < 1000 ? Gemeo(Setor) : Setor, Pedido, Verificar);
}

void TEstrategiaEstoqueFiscalEFisico::DisponibilizarEstoque(const QString& Produto, const QString& Empresa,
                                                            double Quant, int Setor) {
    TEstrategiaEstoquePadrao::DisponibilizarEstoque(Produto, Empresa, Quant, Setor);
    // The twin follows without the blocked-stock condition.
    if (Setor < 1000) _DisponibilizarNoSetor(Produto, Empresa, Quant, Gemeo(Setor), false);
}

// Repeats a blocked entry or exit on the twin sector and journals it there. The base method has
// already posted the product total, and posting it again would count the goods twice. Here Quant
// carries the sign: EntrarEstoqueBloqueado passes 3, SairEstoqueBloqueado passes -3, and the sign
// chooses 'E' or 'S'.
void TEstrategiaEstoqueFiscalEFisico::BloqueadoNoGemeo(const QString& Produto, const QString& Empresa, int Setor,
                                                       TDateTime Data_, double Quant, const QVariant& NumNota,
                                                       const QVariant& Fornecedor, const QString& Obs, int Usuario) {
    if (!TemGemeo(Setor)) return;
    _BaixaEstoqueProdutosEstoqueSetor(Produto, Empresa, Quant, Gemeo(Setor), teBloqueado, false);
    _InsereMovEstoque(Produto, Empresa, Gemeo(Setor), Data_, Quant > 0 ? u'E' : u'S', Quant, {}, NumNota, Fornecedor,
                      {}, Obs, Usuario, false);
}

void TEstrategiaEstoqueFiscalEFisico::EntrarEstoqueBloqueado(const QString& Produto, const QString& Empresa, int Setor,
                                                             TDateTime Data_, double Quant, const QVariant& NumNota,
                                                             const QVariant& Fornecedor, const QString& Obs,
                                                             int Usuario) {
    // The base method comes first because it validates the quantity; a negative one throws there,
    // before the twin is touched.
    TEstrategiaEstoquePadrao::EntrarEstoqueBloqueado(Produto, Empresa, Setor, Data_, Quant, NumNota, Fornecedor, Obs, Usuario);
    BloqueadoNoGemeo(Produto, Empresa, Setor, Data_, Quant, NumNota, Fornecedor, Obs, Usuario);
}

void TEstrategiaEstoqueFiscalEFisico::SairEstoqueBloqueado(const QString& Produto, const QString& Empresa, int Setor,
                                                           TDateTime Data_, double Quant, const QVariant& NumNota,
                                                           const QVariant& Fornecedor, const QString& Obs,
                                                           int Usuario) {
    TEstrategiaEstoquePadrao::SairEstoqueBloqueado(Produto, Empresa, Setor, Data_, Quant, NumNota, Fornecedor, Obs, Usuario);
    // Negated here because this method receives a positive quantity while BloqueadoNoGemeo expects
    // the sign of the movement.
    BloqueadoNoGemeo(Produto, Empresa, Setor, Data_, -Quant, NumNota, Fornecedor, Obs, Usuario);
}

void TEstrategiaEstoqueFiscalEFisico::MovimentarEstoque(const QString& Produto, const QString& Empresa,
                                                        TDateTime Data_, double Quant, int Setor, bool Verificar,
                                                        const QVariant& Cliente, const QVariant& NumNota,
                                                        const QVariant& Fornecedor, const QVariant& DevolucaoId,
                                                        const QString& Obs, int Usuario, bool DaReserva, int Pedido) {
    TEstrategiaEstoquePadrao::MovimentarEstoque(Produto, Empresa, Data_, Quant, Setor, Verificar, Cliente, NumNota,
                                                Fornecedor, DevolucaoId, Obs, Usuario, DaReserva, Pedido);
    // The twin's stock already moved with the posting; only its journal row is left.
    if (TemGemeo(Setor))
        _InsereMovEstoque(Produto, Empresa, Gemeo(Setor), Data_, Quant > ToleranciaEstoque ? u'E' : u'S', Quant, Cliente,
                          NumNota, Fornecedor, DevolucaoId, Obs, Usuario, false);
}

void TEstrategiaEstoqueFiscalEFisico::InicializarEstoqueSeNecessario(const QString& Produto, const QString& Empresa,
                                                                     int Setor, TDateTime Data_, double Quant,
                                                                     int Usuario) {
    // Opens the named sector, which with a quantity above the tolerance can also write the twin's
    // opening row. For a quantity of 0 _InicializeEstoque writes no journal row for the twin, and
    // a sector opened earlier is skipped altogether, so the twin is checked on its own afterwards
    // and opened if it still lacks an 'I' row.
    TEstrategiaEstoque::InicializarEstoqueSeNecessario(Produto, Empresa, Setor, Data_, Quant, Usuario);
    if (Setor < 1000 && !EstoqueInicializado(Produto, Empresa, Gemeo(Setor)))
        _InicializeEstoque(Produto, Empresa, Quant, DateOf(Data_), Gemeo(Setor), Usuario);
}

// Opens a sector as the base strategy does and then brings the twin along: makes sure it has a
// row, adds the quantity to it, journals that addition and recomputes the product totals. The
// quantity is added to the twin, not set, because the twin may already hold stock.
void TEstrategiaEstoqueFiscalEFisico::_InicializeEstoque(const QString& Produto, const QString& Empresa, double Quant,
                                                         TDateTime Data_, int Setor, int Usuario) {
    TEstrategiaEstoquePadrao::_InicializeEstoque(Produto, Empresa, Quant, Data_, Setor, Usuario);
    // A new product has no row in the twin either: the sales take from it.
    auto linha = NovoComando(QStringLiteral("/* TEstrategiaEstoqueFiscalEFisico._InicializeEstoque() */\n"
                                            "insert into produtos_estoque (acodproduto, acodempresa, setor_id)\n"
                                            "select :acodproduto, :acodempresa, s.id from setores_emp s\n"
                                            "where s.id = :setor_id and not exists (select 1 from produtos_estoque e\n"
                                            "  where e.acodproduto = :acodproduto and e.acodempresa = :acodempresa\n"
                                            "    and e.setor_id = s.id)"));
    // The insert does nothing when the twin already has a row for the product, or when the sector
    // is not registered in setores_emp. A row that exists keeps its quantities.
    LigarEstoque(*linha, {{"acodproduto", ChaveEstoque(Produto)}, {"acodempresa", ChaveEstoque(Empresa)},
                          {"setor_id", Gemeo(Setor)}});
    linha->ExecQuery();
    // Column names cannot be bound, so the lambda puts its own literal into the text:
    // nestoqinicial and nestoqatual are the two it is called with. Matching no row is accepted, as
    // the twin may not be a registered sector.
    const auto somarNoGemeo = [&](const QString& Coluna) {
        auto cmd = NovoComando(QStringLiteral("/* TEstrategiaEstoqueFiscalEFisico._InicializeEstoque() */\n"
                                              "update produtos_estoque set\n"
                                              "  %1 = %1 + :quant\n"
                                              "where (acodproduto = :acodproduto) and\n"
                                              "      (acodempresa = :acodempresa) and\n"
                                              "      (setor_id = :setor_id)")
                                   .arg(Coluna));
        LigarEstoque(*cmd, {{"quant", Quant}, {"acodproduto", ChaveEstoque(Produto)}, {"acodempresa", ChaveEstoque(Empresa)},
                            {"setor_id", Gemeo(Setor)}});
        cmd->ExecQuery();
    };
    somarNoGemeo(QStringLiteral("nestoqinicial"));
    if (!TemGemeo(Setor)) return;
    somarNoGemeo(QStringLiteral("nestoqatual"));
    // Must be asked before the insert below, which may itself create the twin's 'I' row. A twin
    // that was opened before with 20 and now receives 10 gets an 'E' of 10, so its journal still
    // has one opening row and adds up to 30; a twin without one gets the quantity as its 'I' row.
    const QChar tipo = EstoqueInicializado(Produto, Empresa, Gemeo(Setor)) ? u'E' : u'I';
    if (std::fabs(Quant) > ToleranciaEstoque) {
        // The remark names the sector whose opening caused this row, so the entry in the twin can
        // be traced back to it.
        auto mov = NovoComando(QStringLiteral("/* TEstrategiaEstoqueRomaneios._InicializeEstoque() */\n"
                                              "insert into movestoq\n"
                                              "( dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario,\n"
                                              "  atipomov, setor_id)\n"
                                              "values\n"
                                              "(:data, :acodempresa, :acodproduto, :quant, :aobservacao, :acodusuario,\n"
                                              " :atipomov, :setor_id)"));
        LigarEstoque(*mov, {{"data", ValorData(Data_)}, {"acodempresa", ChaveEstoque(Empresa)},
                            {"acodproduto", ChaveEstoque(Produto)}, {"quant", Quant},
                            {"aobservacao", QStringLiteral("Estoque Inicial Ref.: Setor %1").arg(Setor)},
                            {"acodusuario", Usuario}, {"atipomov", QString(tipo)}, {"setor_id", Gemeo(Setor)}});
        mov->ExecQuery();
    }
    // The base call settled the totals before the twin's row changed, and here the totals come
    // from the sectors numbered 1000 and up. They have to be summed again now that the twin has
    // its quantity.
    _AtualizarTotaisProduto(Produto, Empresa);
}

// Sums just the sectors from 1000 up, because a fiscal sector and its twin describe the same
// goods: with 10 in each, the product has 10, not 20. A product without a row in those sectors
// gives no group, so its totals stay as they were.
void TEstrategiaEstoqueFiscalEFisico::_AtualizarTotaisProduto(const QString& Produto, const QString& Empresa) {
    auto cmd = NovoComando(QStringLiteral(
        "/* TEstrategiaEstoqueFiscalEFisico._InicializeEstoque() */\n"
        "merge into produtos p\n"
        "using (select acodproduto, acodempresa, sum(nestoqinicial) nestoqinicial, sum(nestoqatual) nestoqatual, "
        "sum(nestoqreserv) nestoqreserv, sum(nestoqbloq) nestoqbloq\n"
        "       from produtos_estoque\n"
        "       where acodproduto = :acodproduto and acodempresa = :acodempresa and setor_id >= 1000\n"
        "       group by 1, 2) e on (p.acodproduto = e.acodproduto and p.acodempresa = e.acodempresa)\n"
        "when matched then update set nestoqinicial = e.nestoqinicial, nestoqatual = e.nestoqatual, "
        "nestoqreserv = e.nestoqreserv, nestoqbloq = e.nestoqbloq"));
    LigarEstoque(*cmd, {{"acodproduto", ChaveEstoque(Produto)}, {"acodempresa", ChaveEstoque(Empresa)}});
    cmd->ExecQuery();
}

// ---- TEstoqueFactory ---------------------------------------------------------

IEstoquePtr TEstoqueFactory::CriarEstrategia(TIBDatabase* Database, TIBTransaction* Transaction, bool Habilitado,
                                             bool AtualizarProdutos, bool FiscalEFisico) {
    // Returns a null pointer when stock control is off, and also when the fiscal and physical mode
    // is asked for without updating the products; callers have to test for it. Otherwise
    // FiscalEFisico is looked at first, then AtualizarProdutos, and with neither set the strategy
    // is TEstrategiaEstoqueExcetoProdutos. Database and Transaction are passed as plain pointers
    // and used whenever a statement is created, so they must still exist when the strategy is
    // called.
    if (!Habilitado || (FiscalEFisico && !AtualizarProdutos)) return nullptr;
    if (FiscalEFisico) return std::make_shared<TEstrategiaEstoqueFiscalEFisico>(Database, Transaction);
    if (AtualizarProdutos) return std::make_shared<TEstrategiaEstoquePadrao>(Database, Transaction);
    return std::make_shared<TEstrategiaEstoqueExcetoProdutos>(Database, Transaction);
}
