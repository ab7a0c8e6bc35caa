// A busy hour on the Firebird server: the test server (TServidorFirebird) and
// N station processes (this program again with --estacao), each logged on as
// a user of its own, doing in turn for a fixed time what a shop's stations do
// at once through the program's own rules: stock requisitions of 3 lines
// taken from a catalogue all stations share (TRequisicoes: rows, reserved
// number, stock check and posting last, movement rows, history); settling the station's customer's
// titles one at a time into the company's cash account all stations share
// (TBaixaTodosRecebimentos); sale notes of 3 lines of that catalogue, their
// rows written as a batch writes them in the order the emission screens save
// (the number of the NF-e series first, then the rows, kept signed and
// waiting for SEFAZ, then the stock posted through TProdutos just before the commit), then sent to a fake
// SEFAZ of the station's own and its answer stored apart, as the emission
// screens conclude an NF-e (EnvioNFe); and open orders of the shared database billed
// as the sale-with-order screen bills them (pedido): an order settled at the
// cash register picked among the open ones, its note written from its lines,
// the order marked billed under its modify counter (GravacaoVenda), kept
// signed, the customer's last purchase and the stock (through TProdutos)
// written after the signing and committed in one transaction,
// then sent and its answer stored as a note's; two
// stations may pick the same order, and the one that loses gets the billing's
// refusal and picks another. Each station reports every operation (kind,
// time, done or refused, and what the user was shown) and, for every note
// authorised, how long its save ran from its number to its commit (the
// series' counter is not held for that: the number is reserved, its counter
// committed at once), its time from the number to its authorisation and
// the clerk's whole wait, from the key that saves it (the queue for the
// number included) to its authorisation on screen;
// meanwhile the bench samples the server's running statements
// (MON$STATEMENTS) to see where stations wait. Afterwards it checks on the
// database: requisition and note numbers unique and gapless, every note
// reported authorised stored so with its key and protocol, every order billed
// once and by a stored authorised note, no refused order billed by the
// station that reported the refusal, every stock (product and sector) and
// every account balance equal to its start plus the sum of its movements,
// every operation a station reported done present and none it reported failed
// present, and no lock conflict or deadlock shown as the engine's raw
// message; and, each by a statement of its own read back against what the
// operation wrote (ConferirEscritas), every note's and requisition's own
// stock movements, every settlement's two account entries, every billed
// order's titles, cash entries and payments tied to its note. Every
// operation refused (but for an order another station billed first) is a
// fault, printed with its reason. Prints per kind the throughput against
// one station and the slowest 1 % of operations, the notes' saves from
// number to commit, and per kind the p95 of a note's whole wait from the
// clerk's key to authorised, and of its time from its number; numbers a
// rolled-back save gave back and no note took yet count as waiting, not as
// gaps.
// Before it says it is ready, every station (at every count, one alike)
// runs each of its kinds once, as a shop's stations in a busy hour have run
// since the morning: its statements prepared, the tables' metadata read and
// the schemas loaded on its attachment. Those operations are off the clock
// and out of every figure but the checks, which cover their rows too.
// Each round runs every station count (in turn forwards and backwards, so
// neither end always meets the machine first or last) and the engine's own
// limit: the rows of the hour's notes written by prepared statements from
// --limite connections, the most the server takes with no layer of ours. A
// count is compared with the smallest of the same round, per kind of
// operation (each kind alike, not by how many it does), and the notes per
// second are printed beside every ratio; the summary gives median and
// spread over the rounds.
// --tipos runs some kinds alone; --numero-depois takes the note's number after
// its stock instead, the stock then before the signing (not what the program
// does); --forced-writes on|off
// (default on, as a shop's server runs); --atraso-sefaz N makes the fake
// SEFAZ hold each answer N ms on its side of the socket (a real SEFAZ answers
// in hundreds), so the hour meets a real round trip while a station only
// waits, as it would; --help lists the options.
//
//   bench_hora_movimento [--estacoes 1,16,64] [--segundos 20] [--rodadas 3]
//                        [--forced-writes on|off] [--atraso-sefaz 300] [--limite 16]
//                        [--produtos 200] [--tipos estoque,baixa,nota,pedido] [--numero-depois]
//
// Targets with forced writes on: with --atraso-sefaz 300, 64 stations >= 48x
// one station, p95 of a note's whole wait (the clerk's key to authorised on
// screen) < 1 s, 0 faults (a refusal is one); with no SEFAZ wait, the notes
// per second of 16 stations within 2x of the engine's own limit.
#include <dmRequisicoes.h>
#include <uBaixaTodosRecebimentos.h>

#include "EnvioCronometrado.h"
#include "EstacaoEmissao.h"

#include <dmNotas.h>
#include <dmPedidos.h>
#include <dmProdutos.h>
#include <uEnvioNFe.h>
#include <uGravacaoVenda.h>
#include <uLoteEstoque.h>
#include <uNFeProxy.h>
#include <uNFe_Controlador.h>

#include <DBClient.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmSequencias.h>
#include <dmUsuarios.h>
#include <ztIBQuery.h>

#include <QdFixtureBanco.h>

#include "Comparacao.h"
#include "EstacaoBench.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace bench_hora_movimento_impl {

// The kinds of operation a station runs in turn: stock requisitions,
// settlements, sale notes emitted and open orders billed.
const QStringList Tipos{QStringLiteral("estoque"), QStringLiteral("baixa"), QStringLiteral("nota"),
                        QStringLiteral("pedido")};
constexpr auto TiposPadrao = "estoque,baixa,nota,pedido";

// The titles each station's customer has open: more than a station settles in the run.
const int TitulosPorEstacao = 20000;
const int LinhasRequisicao = 3;

int IdTitulo(int Estacao, int I) { return Estacao * 100000 + I; }

QString Codigo(int I) { return QStringLiteral("%1").arg(I, 6, 10, QLatin1Char('0')); }

QString Argumento(const QStringList& Args, const char* Nome, const QString& Padrao = QString()) {
    const qsizetype i = Args.indexOf(QString::fromLatin1(Nome));
    return i >= 0 && i + 1 < Args.size() ? Args[i + 1] : Padrao;
}

// What the engine says on a lock conflict, an update conflict or a deadlock:
// text no user of the program should see as it stands.
bool Bruto(const QString& Mensagem) {
    static const QRegularExpression re(
        QStringLiteral("lock conflict|deadlock|update conflicts|concurrent transaction|lock time-out"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(Mensagem).hasMatch();
}

// ---- the station --------------------------------------------------------

// One line a finished operation on stdout: "OP kind ms result id message".
void Relatar(const char* Tipo, double Ms, const char* Resultado, int Id, const QString& Mensagem) {
    QString m = Mensagem;
    m.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    std::printf("OP %s %.3f %s %d %s\n", Tipo, Ms, Resultado, Id, m.toUtf8().constData());
}

int Requisicao(int Estacao, int Produtos, QRandomGenerator& Sorteio) {
    IConnectionSessionPtr sessao = Connection->NovaSessao(ParametrosSessaoDisputada());
    sessao->StartTransaction();
    try {
        TRequisicoes req(nullptr, sessao->Contexto());
        // A refused line is shown in a box: its text is what the user reads.
        QString mostrado;
        req.OnPergunta = [&](const QString& Texto, const QString&, int) {
            mostrado = Texto;
            return IDOK;
        };
        req.FindByKey(QVariant());
        req.Append();
        req.SetRequisitanteId(Estacao);
        req.SetNomeRequisitante(QStringLiteral("ESTACAO %1").arg(Estacao));
        TClientDataSet& itens = req.GetItens();
        std::set<int> usados;
        while (int(usados.size()) < LinhasRequisicao) usados.insert(1 + int(Sorteio.bounded(Produtos)));
        for (int p : usados) {
            itens.Append();
            itens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(Codigo(p));
            itens.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(QStringLiteral("PRODUTO %1").arg(p));
            itens.FieldByName(QStringLiteral("AUNIDADE")).SetAsString(QStringLiteral("UN"));
            itens.FieldByName(QStringLiteral("QTDE")).SetAsFloat(1 + p % 3);
            itens.Post();
        }
        if (req.ApplyUpdates() != 0) throw Exception(mostrado.isEmpty() ? QStringLiteral("a line was refused") : mostrado);
        const int id = req.GetId();
        sessao->Commit();
        return id;
    } catch (...) {
        sessao->Rollback();
        throw;
    }
}

void Baixa(int Estacao, int IdTituloAtual) {
    TztIBQuery consulta;
    consulta.Campos = QStringLiteral(
        "cr.id, cr.cliente_id, cr.documento, cr.desdobramento, c.anome nome, cr.data_emissao, cr.data_vencto_real, "
        "cr.data_vencto, cr.data_pgto, cr.valor_nominal, cr.juros, cr.multa, cr.desconto, cr.vr_abatimento, "
        "cr.valor_pago, cr.status, cr.situacao, cr.observacao");
    consulta.Tabelas = QStringLiteral("contasreceber cr left join cliente c on (cr.cliente_id = c.acodcliente)");
    consulta.Condicoes.Add(QStringLiteral("cr.acodempresa = :acodempresa and cr.id = :id"));
    consulta.Ordem = QStringLiteral("cr.documento, cr.desdobramento");
    consulta.MontarSQL();
    consulta.ParamByName(QStringLiteral("acodempresa")).SetAsString(QStringLiteral("1"));
    consulta.ParamByName(QStringLiteral("id")).SetAsInteger(IdTituloAtual);
    TParamBaixaTodos p;
    p.Conta = 900;
    p.DataBaixa = Now();
    p.Situacao = QStringLiteral("O");
    p.DataVencto = Date();
    p.Total = Currency(10);
    p.TotalTexto = QStringLiteral("10,00");
    p.Pago = Currency(10);
    p.ClienteId = 100 + Estacao;
    p.NomeCliente = QStringLiteral("CLIENTE %1").arg(Estacao);
    TBaixaTodosRecebimentos::Executar(consulta, p, {});
}

// Sql run on the station's transaction with Valores bound.
void ExecutarNaSessao(TIBSQL& Q, IConnectionSession& Sessao, const QString& Sql, const QVariantMap& Valores) {
    Q.SetDatabase(&Sessao.GetDatabase());
    Q.SetTransaction(&Sessao.GetTransaction());
    Q.SQL().SetText(Sql);
    for (auto it = Valores.cbegin(); it != Valores.cend(); ++it) Q.ParamByName(it.key()).SetValue(*it);
    Q.ExecQuery();
}

// One row of a note through the station's transaction; the new row's id.
int InserirLinha(IConnectionSession& Sessao, const QString& Sql, const QVariantMap& Valores) {
    TIBSQL q;
    ExecutarNaSessao(q, Sessao, Sql, Valores);
    return q.FieldByName(QStringLiteral("ID")).AsInteger();
}

// The header of a 3-line sale note of R$ 300,00 to Cliente, for order Pedido
// (null: none); Observacao names the station that wrote it.
int InserirCabecalho(IConnectionSession& Sessao, const QVariant& Documento, int Cliente, const QVariant& Pedido,
                     const QString& Observacao) {
    return InserirLinha(
        Sessao,
        QStringLiteral("insert into notas (id, acodempresa, especie, tipo, modelo, serie, documento, dvenda, cfop, "
                       "fin_nfe, ind_pres, ind_final, frete, acodcliente, acgc, aendereco, nnumero, abairro, "
                       "acidade, auf, acep, cod_municipio, volumes, npeso_bruto, npeso_liq, valor_contabil, astatus, "
                       "pedido_id, aobservacao) "
                       "values (gen_id(notas_idgen, 1), '1', 'N', 'S', '55', '1', :documento, :dvenda, '5102', '1', "
                       "'1', 'T', '9', :cliente, '12345678909', 'AV PAULISTA', 900, 'BELA VISTA', 'SAO PAULO', 'SP', "
                       "'01310100', 3550308, 0, 0, 0, :total, 'A', :pedido, :observacao) returning id"),
        {{QStringLiteral("documento"), Documento},
         {QStringLiteral("dvenda"), QVariant::fromValue(Now())},
         {QStringLiteral("cliente"), Cliente},
         {QStringLiteral("total"), 100 * LinhasRequisicao},
         {QStringLiteral("pedido"), Pedido},
         {QStringLiteral("observacao"), Observacao}});
}

// Line Item of note Nota: 2 units of Produto at R$ 50,00.
void InserirItem(IConnectionSession& Sessao, int Nota, int Item, const QString& Produto) {
    InserirLinha(
        Sessao,
        QStringLiteral("insert into notas_items (nota_id, item_id, acodproduto, descr_servico, cfop, cst, "
                       "aunidade, nqtde, npreco, nsubtotal, nvalordesc, nvalorliquido, vr_base_icms, npercicms, "
                       "vr_icms, cst_pis, vr_base_pis, perc_pis, vr_pis, cst_cofins, vr_base_cofins, "
                       "perc_cofins, vr_cofins, cod_ncm, astatus, acodempresa) values (:nota, :item, :produto, "
                       ":descricao, '5102', '000', 'UN', 2, 50, 100, 0, 100, 100, 18, 18, '01', 100, 1.65, "
                       "1.65, '01', 100, 7.6, 7.6, '73181500', 'E', '1') returning id"),
        {{QStringLiteral("nota"), Nota},
         {QStringLiteral("item"), Item},
         {QStringLiteral("produto"), Produto},
         {QStringLiteral("descricao"), QStringLiteral("PRODUTO %1").arg(Produto.toInt())}});
}

// The next number of NF-e series 1, as the emission screens take it; from
// here to the commit the number is this save's.
int TomarNumero(IConnectionSession& Sessao) {
    TSequencias numeros(Sessao.GetDatabase(), Sessao.GetTransaction());
    return numeros.ProximoNumeroPorModelo(QStringLiteral("55"), 1, 1);
}

// The number a note written before it got one takes, once taken.
void Numerar(IConnectionSession& Sessao, int Nota, int Numero) {
    TIBSQL q;
    ExecutarNaSessao(q, Sessao, QStringLiteral("update notas set documento = :documento where id = :id"),
                     {{QStringLiteral("documento"), Numero}, {QStringLiteral("id"), Nota}});
}

// Where the save takes the note's number: first, as the emission screens do
// (the number goes into the header and the stock movements' text), or after
// the stock.
struct TOrdemNumero {
    bool Depois = false;
    // Unique placeholder until the number replaces it.
    int Provisorio = 0;
};

// How long a note's save ran (ms), from the number to the first commit's
// return (the emission screens commit the note kept signed and
// waiting before it is sent): of it until the signing started (the rows, the
// order's billing) and the signing (model, schemas, signature, the note kept
// "R"); the rest is the stock written off and the commit (with the number
// last, the stock comes before the number and the signing). Then, with no transaction open,
// the send and the answer stored (of which the SEFAZ's web service calls),
// and the note's whole time from the number to its authorisation stored.
// Primeira: the station process's first signing, which also reads the
// schemas, the certificate and the model's statements for the first time; at
// 64 stations in 20 s a station signs only a few notes, and its first would
// otherwise pass for what every signing waits on.
// Espera: the clerk's whole wait, from the key that saves the note (the
// station asks to save and emit) to its authorisation on screen, the queue
// for the series' number included; Numero: of it, until the number was
// taken.
struct TRetencao {
    double Total = -1, Gravacao = 0, Preparo = 0, Envio = 0, Sefaz = 0, Autorizada = 0;
    bool Primeira = false;
    double Espera = 0, Numero = 0;
};

// Whether this station process has signed a note yet.
bool AssinouAntes = false;

// The turns of a station's warm-up, clear of those of its run (which count
// from the station's number up, a few thousand in a run).
const int AquecimentoTurno = 900000;

// The time the station has spent in the SEFAZ's web service calls, while it emits.
const EnvioCronometrado::TTempoEnvio* EnvioEstacao = nullptr;

// A note's number taken where the order says, and the time since.
class TNumeroNota {
public:
    // Tecla: started at the clerk's key.
    TNumeroNota(IConnectionSession& Sessao, const TOrdemNumero& Ordem, const QElapsedTimer& Tecla)
        : FSessao(Sessao), FOrdem(Ordem), FTecla(Tecla) {
        if (!FOrdem.Depois) Tomar();
    }
    // What the header and the stock movements are written with.
    QVariant Documento() const { return FOrdem.Depois ? QVariant(FOrdem.Provisorio) : QVariant(FNumero); }
    // As the emission screens conclude an NF-e: kept signed and waiting in
    // the save's transaction, the stock written off (Estoque) just before
    // the commit, so the shared stock rows are held only through it; then
    // sent and its answer stored outside any transaction. With the number
    // last the stock comes first, the signing needing the number. Returns
    // once authorised; a denial, a rejection or no answer raises as the
    // screens are told.
    TRetencao EmitirEConfirmar(IConnectionSession& Sessao, int Nota, const std::function<void()>& Estoque) {
        if (FOrdem.Depois) {
            Estoque();
            Numerar(FSessao, Nota, Tomar());
        }
        TRetencao r;
        r.Gravacao = Decorrido();
        r.Primeira = !std::exchange(AssinouAntes, true);
        const EnvioNFe::TNotaPreparada preparada = EnvioNFe::Preparar(Sessao.Contexto(), Nota);
        r.Preparo = Decorrido() - r.Gravacao;
        if (!FOrdem.Depois) Estoque();
        Sessao.Commit();
        r.Total = Decorrido();
        const qint64 sefaz = EnvioEstacao ? EnvioEstacao->ParedeNs : 0;
        EnvioNFe::EnviarEGravar(preparada);
        if (EnvioEstacao) r.Sefaz = double(EnvioEstacao->ParedeNs - sefaz) / 1e6;
        r.Autorizada = Decorrido();
        r.Envio = r.Autorizada - r.Total;
        r.Espera = FTecla.nsecsElapsed() / 1e6;
        r.Numero = FNumeroEm;
        return r;
    }

private:
    double Decorrido() const { return FContador.nsecsElapsed() / 1e6; }
    int Tomar() {
        FNumero = TomarNumero(FSessao);
        FContador.start();
        FNumeroEm = FTecla.nsecsElapsed() / 1e6;
        return FNumero;
    }
    IConnectionSession& FSessao;
    TOrdemNumero FOrdem;
    const QElapsedTimer& FTecla;
    int FNumero = 0;
    double FNumeroEm = 0;
    QElapsedTimer FContador;
};

// A sale note of 3 lines of the shared catalogue to customer 1, paid in
// cash, as a batch saves one in the emission screens' order (number, header,
// lines, payment, kept signed, the stock posted off sector 4 last through
// TProdutos with its movement "NF No: <number>", as the sale screen posts
// it) and committed, then sent to the station's fake SEFAZ and its
// authorisation stored (EmitirEConfirmar). Segura: how long the save ran
// from the number to its commit, and the note's whole time from the clerk's
// key. Its id.
int Nota(int Estacao, const TOrdemNumero& Ordem, int Produtos, QRandomGenerator& Sorteio, TRetencao& Segura) {
    QElapsedTimer tecla;
    tecla.start();
    IConnectionSessionPtr sessao = Connection->NovaSessao(ParametrosSessaoDisputada());
    sessao->StartTransaction();
    try {
        std::set<int> usados;
        while (int(usados.size()) < LinhasRequisicao) usados.insert(1 + int(Sorteio.bounded(Produtos)));
        TNumeroNota numero(*sessao, Ordem, tecla);
        const int id =
            InserirCabecalho(*sessao, numero.Documento(), 1, QVariant(), QStringLiteral("ESTACAO %1").arg(Estacao));
        int item = 0;
        for (int p : usados) InserirItem(*sessao, id, ++item, Codigo(p));
        InserirLinha(*sessao,
                     QStringLiteral("insert into notas_pgtos (nota_id, pgto_id, valor) values (:nota, '00', :total) "
                                    "returning id"),
                     {{QStringLiteral("nota"), id}, {QStringLiteral("total"), 100 * LinhasRequisicao}});
        const TDateTime data = Now();
        TProdutos produtos(nullptr, sessao->Contexto(), false, 0);
        TLoteEstoque lote;
        const QString historico = QStringLiteral("NF No: ") + numero.Documento().toString();
        for (int p : usados)
            lote.Adicionar(Codigo(p), 4, [&produtos, &historico, codigo = Codigo(p), id, data] {
                produtos.SetSetor(4);
                if (!produtos.FindByKey(codigo))
                    throw Exception(QString::fromUtf8("Produto '%1' não encontrado").arg(codigo));
                produtos.MovimentarNotaPeloPedido(historico, id, data, -2, false);
                produtos.AtualizarDataUltimaVenda(codigo, data);
            });
        Segura = numero.EmitirEConfirmar(*sessao, id, [&lote] { lote.Aplicar(); });
        return id;
    } catch (...) {
        if (sessao->GetTransaction().InTransaction()) sessao->Rollback();
        throw;
    }
}

// The open orders a station looks among: settled at the cash register, not
// billed. A cashier picks one of the first few, so stations now and then
// pick the same one.
const int PedidosVisiveis = 64;

// What a billed order reports: the order and the note that billed it.
struct TFaturamento {
    int Pedido = 0;
    int Nota = 0;
};

// An open order billed as the sale-with-order screen bills it: the order
// read and its lines loaded before the save (its modify kept), then in one
// transaction the number, the note's header and lines from the order's
// lines, the order marked billed under the modify read (refused in
// Portuguese when another station billed it meanwhile), its lines served,
// its history, its titles, payments and cash entries tied to the note, the
// note kept signed, the customer's last purchase, the stock posted per line
// through TProdutos for the order (and the product's last sale), the commit;
// then the send
// and its answer stored. Tentado is the order
// tried, set before anything can refuse.
TFaturamento Pedido(int Estacao, const TOrdemNumero& Ordem, QRandomGenerator& Sorteio, TRetencao& Segura,
                    int& Tentado) {
    IConsultaPtr abertos = Connection->GetSessao()->NovaConsulta();
    abertos->GetSQL().SetText(
        QStringLiteral("select first %1 id, modify, cliente_id, numero from pedidos where "
                       "acodempresa = :acodempresa and status = 'B' and lfaturado = 'F' order by id")
            .arg(PedidosVisiveis));
    abertos->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(QStringLiteral("1"));
    abertos->Open();
    struct TAberto {
        int Id, Modify, Cliente, Numero;
    };
    std::vector<TAberto> candidatos;
    for (; !abertos->Eof(); abertos->Next())
        candidatos.push_back({abertos->FieldByName(QStringLiteral("id")).AsInteger(),
                              abertos->FieldByName(QStringLiteral("modify")).AsInteger(),
                              abertos->FieldByName(QStringLiteral("cliente_id")).AsInteger(),
                              abertos->FieldByName(QStringLiteral("numero")).AsInteger()});
    if (candidatos.empty()) throw Exception(QStringLiteral("Nenhum pedido em aberto"));
    const TAberto pedido = candidatos[Sorteio.bounded(int(candidatos.size()))];
    Tentado = pedido.Id;
    IConsultaPtr linhas = Connection->GetSessao()->NovaConsulta();
    linhas->GetSQL().SetText(
        QStringLiteral("select produto_id acodproduto, qtde - quant_atend nqtde from itemspedido "
                       "where pedido_id = :pedido_id and status <> 'C' order by item_id"));
    linhas->Params().ParamByName(QStringLiteral("pedido_id")).SetAsInteger(pedido.Id);
    linhas->Open();
    TDataSet& itens = *linhas->GetDataSet();

    // The order is on screen: the clerk's key saves and emits it.
    QElapsedTimer tecla;
    tecla.start();
    IConnectionSessionPtr sessao = Connection->NovaSessao(ParametrosSessaoDisputada());
    sessao->StartTransaction();
    try {
        TNumeroNota numero(*sessao, Ordem, tecla);
        const int nota = InserirCabecalho(
            *sessao, numero.Documento(), pedido.Cliente, pedido.Id,
            QStringLiteral("DAV%1\r\nESTACAO %2").arg(pedido.Numero, 10, 10, QLatin1Char('0')).arg(Estacao));
        int item = 0;
        for (itens.First(); !itens.Eof(); itens.Next())
            InserirItem(*sessao, nota, ++item, itens.FieldByName(QStringLiteral("acodproduto")).AsString());
        const TDateTime data = Now();
        TProdutos produtos(nullptr, sessao->Contexto(), false, 0);
        produtos.SetPedidoId(pedido.Id);
        // The lines in the order's order, handed to the stock batch as the
        // emission screen hands them.
        TLoteEstoque lote;
        const QString historico = QStringLiteral("NF No: ") + numero.Documento().toString();
        for (itens.First(); !itens.Eof(); itens.Next()) {
            const QString codigo = itens.FieldByName(QStringLiteral("acodproduto")).AsString();
            const double quant = itens.FieldByName(QStringLiteral("nqtde")).AsFloat();
            lote.Adicionar(codigo, 4, [&produtos, &historico, codigo, quant, nota, data] {
                produtos.SetSetor(4);
                if (!produtos.FindByKey(codigo))
                    throw Exception(QString::fromUtf8("Produto '%1' não encontrado").arg(codigo));
                produtos.MovimentarNotaPeloPedido(historico, nota, data, -quant, false);
                produtos.AtualizarDataUltimaVenda(codigo, data);
            });
        }
        GravacaoVenda::MarcarPedidoFaturado(*sessao, pedido.Id, QStringLiteral("lfaturado"), pedido.Modify);
        GravacaoVenda::AtenderItensPedido(*sessao, pedido.Id, itens);
        TBasePedidos::RegistrarHistorico(true, QString(), pedido.Id, QStringLiteral("PEDIDO FATURADO"),
                                         QStringLiteral("B"), -1, sessao->Contexto());
        GravacaoVenda::VincularTitulosPedido(*sessao, pedido.Id, nota);
        GravacaoVenda::CopiarPagamentosPedido(*sessao, nota, pedido.Id, Currency());
        GravacaoVenda::VincularCaixaNota(*sessao, nota, pedido.Id);
        // The customer's row, as the stock's, is written after the signing,
        // just before the commit, as the screen writes it.
        Segura = numero.EmitirEConfirmar(*sessao, nota, [&] {
            GravacaoVenda::RegistrarUltimaCompra(*sessao, pedido.Cliente, Currency(100 * LinhasRequisicao), data);
            lote.Aplicar();
        });
        return {pedido.Id, nota};
    } catch (...) {
        if (sessao->GetTransaction().InTransaction()) sessao->Rollback();
        throw;
    }
}

// The station's NF-e settings (the fake SEFAZ's certificate, the schemas)
// and its own fake SEFAZ, for as long as it lives.
class TEmissaoEstacao {
public:
    TEmissaoEstacao(const QString& Pasta, int AtrasoSefazMs) {
        qputenv("XDG_DATA_HOME", Pasta.toUtf8());
        ConfigurarEmissaoTeste();
        Ligado = FSefaz.Ligar(FEnvio, AtrasoSefazMs);
        EnvioEstacao = &FEnvio;
    }
    ~TEmissaoEstacao() {
        EnvioEstacao = nullptr;
        if (Ligado) FSefaz.Desligar();
        DefinirParametrosConsultaNFe({});
    }
    TEmissaoEstacao(const TEmissaoEstacao&) = delete;
    TEmissaoEstacao& operator=(const TEmissaoEstacao&) = delete;
    bool Ligado = false;

private:
    EnvioCronometrado::TTempoEnvio FEnvio;
    EnvioCronometrado::TSefaz FSefaz;
};

// The CPU seconds this process has used so far.
double CpuProcesso() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
           double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

int Estacao(const QStringList& Args) {
    const int estacao = Argumento(Args, "--estacao").toInt();
    const QString banco = Argumento(Args, "--banco");
    const double segundos = Argumento(Args, "--segundos", QStringLiteral("20")).toDouble();
    const int produtos = Argumento(Args, "--produtos", QStringLiteral("200")).toInt();
    const bool numeroDepois = Args.contains(QStringLiteral("--numero-depois"));
    const int atrasoSefaz = Argumento(Args, "--atraso-sefaz", QStringLiteral("0")).toInt();
    QStringList tipos;
    for (const QString& t : Argumento(Args, "--tipos", QString::fromLatin1(TiposPadrao)).split(QLatin1Char(',')))
        if (Tipos.contains(t)) tipos << t;
    QTemporaryDir pasta;
    QDir::setCurrent(pasta.path());
    // The server's password comes in the environment, never on the command line.
    QFile ini(QDir(pasta.path()).filePath(QStringLiteral("qd_config.ini")));
    TEmpresaAtualCopia empresa({QStringLiteral("1"), QStringLiteral("SP"), 2, 1});
    ArquivoConfig = ini.fileName();
    ini.open(QIODevice::WriteOnly);
    ini.write(QStringLiteral("[Estacao]\r\nID=%1\r\n").arg(estacao).toLatin1());
    ini.close();
    FonteEmpresaAtual = &empresa;
    std::unique_ptr<TConnection> conexao =
        TConnection::CriarConexao(banco, QStringLiteral("QUINDORA"), qEnvironmentVariable("QD_BENCH_SENHA"));
    Connection = conexao.get();
    RegistrarServicosDados();
    InicializarVarConst();
    {
        const TConfigBench config;
        std::unique_ptr<TEmissaoEstacao> emissao;
        if (tipos.contains(QLatin1String("nota")) || tipos.contains(QLatin1String("pedido"))) {
            emissao = std::make_unique<TEmissaoEstacao>(pasta.path(), atrasoSefaz);
            if (!emissao->Ligado) return 2;
        }
        TUsuarios usuario;
        usuario.FindByKey(estacao);
        UsuarioLogado = &usuario;
        QRandomGenerator sorteio{quint32(estacao)};
        int titulo = 1;
        // One operation of Tipo, reported on stdout after Etiqueta; true when
        // done. Turno makes the placeholder of a note numbered last unique to
        // the station and turn.
        const auto operar = [&](const QString& tipo, int turno, const char* etiqueta) {
            const QByteArray nome = tipo.toLatin1();
            QElapsedTimer relogio;
            relogio.start();
            int id = tipo == u"baixa" ? IdTitulo(estacao, titulo++) : 0;
            const TOrdemNumero ordem{numeroDepois, -(estacao * 1000000 + turno)};
            TRetencao segura;
            QString mensagem;
            try {
                if (tipo == u"estoque")
                    id = Requisicao(estacao, produtos, sorteio);
                else if (tipo == u"nota")
                    id = Nota(estacao, ordem, produtos, sorteio, segura);
                else if (tipo == u"pedido")
                    mensagem = QStringLiteral("nota %1").arg(Pedido(estacao, ordem, sorteio, segura, id).Nota);
                else
                    Baixa(estacao, id);
                std::fputs(etiqueta, stdout);
                Relatar(nome.constData(), relogio.nsecsElapsed() / 1e6, "ok", id, mensagem);
                if (segura.Total >= 0)
                    std::printf("%sSEGURA %s %.3f %.3f %.3f %.3f %.3f %.3f %d %.3f %.3f\n", etiqueta, nome.constData(),
                                segura.Total, segura.Gravacao, segura.Preparo, segura.Envio, segura.Sefaz,
                                segura.Autorizada, int(segura.Primeira), segura.Espera, segura.Numero);
                return true;
            } catch (const std::exception& e) {
                const QString m = QString::fromUtf8(e.what());
                std::fputs(etiqueta, stdout);
                Relatar(nome.constData(), relogio.nsecsElapsed() / 1e6, Bruto(m) ? "bruto" : "recusa", id, m);
                return false;
            }
        };
        // A shop's stations in a busy hour have run since the morning: before
        // it says it is ready, the station runs each of its kinds once (its
        // statements prepared, the tables' metadata read and the schemas
        // loaded on its attachment), off the clock but on the shared
        // database, reported apart so the checks after the run cover them.
        // An order another station bills meanwhile is refused, so another is
        // tried, as a cashier would.
        for (const QString& tipo : tipos)
            for (int tentativa = 0; tentativa < 5; ++tentativa)
                if (operar(tipo, AquecimentoTurno + tentativa, "AQ ")) break;
        std::printf("AQ CPU %.3f\n", CpuProcesso());
        // Ready: the bench answers with the instant every station starts at,
        // once all are ready, so no station's start-up overlaps the run.
        std::printf("PRONTA\n");
        std::fflush(stdout);
        char linha[64] = {};
        if (!std::fgets(linha, sizeof linha, stdin)) return 3;
        const qint64 inicio = QByteArray(linha).trimmed().toLongLong();
        while (QDateTime::currentMSecsSinceEpoch() < inicio) QThread::msleep(1);
        QElapsedTimer total;
        total.start();
        // Each station starts the rotation at a kind of its own, so every kind runs at once.
        for (int n = estacao; total.elapsed() < segundos * 1000; ++n) operar(tipos[n % tipos.size()], n, "");
        UsuarioLogado = nullptr;
    }
    std::printf("CPU %.3f\n", CpuProcesso());
    std::fflush(stdout);
    FinalizarVarConst();
    LiberarServicosDados();
    Connection = nullptr;
    conexao.reset();
    FonteEmpresaAtual = nullptr;
    LiberarLocalConfig();
    return 0;
}

// ---- the bench ----------------------------------------------------------

void Executar(fb::Attachment& Att, const QStringList& Comandos) {
    auto tra = Att.Start();
    for (const QString& c : Comandos) Att.ExecuteImmediate(*tra, c);
    tra->Commit();
}

QList<fb::Row> Consultar(fb::Attachment& Att, const QString& Sql) {
    auto tra = Att.Start();
    auto st = Att.Prepare(*tra, Sql);
    auto cur = st->Open(*tra);
    QList<fb::Row> linhas;
    fb::Row l;
    while (cur->Fetch(l)) linhas << l;
    tra->Commit();
    return linhas;
}

// The customers the open orders are spread over: a note's customer gets its
// last purchase written, and a shop's orders are not all one customer's.
const int ClientesPedidos = 32;

// An order's title and its cash entry (paid at the register) take this plus
// the order's id: clear of every station's titles.
const int IdPedidoTitulo = 90000000;

// The catalogue with a large stock in sector 4, and per station its user
// (with the settlement right), its customer with an account and its open
// titles of R$ 10,00; the company's cash account 900; Pedidos open orders
// settled at the cash register, each of 3 lines of 2 units at R$ 50,00 of
// the catalogue, paid R$ 300,00 in cash: its payment, its paid title and its
// cash entry, none tied to a note yet.
void Povoar(fb::Attachment& Att, int Estacoes, int Produtos, int Pedidos) {
    // What an NF-e of the company needs: the issuer of the fake SEFAZ's
    // certificate in São Paulo, homologation, the sale operation, the buyer
    // (customer 1) and cash as the means of payment.
    Executar(Att,
             {QStringLiteral("update or insert into cademp (acodemp, arazaosocial, acgc, acgf, aendereco, nnumero, "
                             "abairro, acidade, auf, acep, cod_municipio, afone, crt, equiparada_industria) values ('1', "
                             "'COMERCIO QUINDORA LTDA', '11222333000181', '110042490114', 'RUA DAS FLORES', 100, "
                             "'CENTRO', 'SAO PAULO', 'SP', '01001000', 3550308, '(11) 3333-4444', '3', 'F') matching "
                             "(acodemp)"),
              QStringLiteral("update or insert into regioes (auf, acoduf, nicmsvenda) values ('SP', '35', 18) matching "
                             "(auf)"),
              QStringLiteral("update or insert into operacoes (acodnatope, adescnatope) values ('5102', 'VENDA DE "
                             "MERCADORIA ADQUIRIDA DE TERCEIROS') matching (acodnatope)"),
              QStringLiteral("insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) values (3550308, "
                             "'SAO PAULO', '3550308', 35)"),
              QStringLiteral("insert into cliente (acodcliente, anome, acodempresa, tipo_cadastro, atipo, acpf, "
                             "cod_pais, ind_ie, cod_municipio, afone, email_nfe, nnumero, nnumero2) values (1, "
                             "'MARIA DA SILVA', '1', 'N', 'F', '12345678909', '1058', '9', '3550308', "
                             "'(11) 98888-7777', 'maria@exemplo.com.br', 0, 0)"),
              QStringLiteral("insert into formas_pgto (id, codigo, descricao, acodnfce, flags, permite_tef) values "
                             "(9001, '00', 'DINHEIRO', '01', 4, 'F')"),
              // The fake SEFAZ's own scenarios sit on the low numbers and on
              // 5391 and 5392 (a duplicate under another key): the notes of
              // the run stay clear of them all.
              QStringLiteral("update or insert into ultimos_numeros_nfe (ambiente, num_serie, num_nota) values (2, 1, "
                             "100000) matching (ambiente, num_serie)")});
    Executar(
        Att,
        {QStringLiteral("update or insert into tabparam (acodempresa) values ('1') matching (acodempresa)"),
         QStringLiteral("update tabparam set ambiente = 2, modo_emissao_nfe = 0, metodo_lei_transp = 'N', "
                        "colocar_refer_inf_ad_prod = 'F', aliq_cred_sn = 0, fat_12_meses = 0, lim_isencao_sn = 0, "
                        "app_config = 'fiscal.enviar_tags_reforma_tributaria=False', layout_nfe = 5, uf = 'SP', "
                        "gravar_xml_ws = 'F', serie_nfe = 1 where acodempresa = '1'"),
         QStringLiteral("update or insert into tabparam (acodempresa) values ('1') matching (acodempresa)"),
         QStringLiteral("update tabparam set qtdedigcodproduto = 6, permite_emissao_romaneio = 'F', "
                        "lreferenciaoucodigo = 'F' where acodempresa = '1'"),
         QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values ('BAIXARECEBIMENT', "
                        "'BAIXARECEBIMENT') matching (acodprograma)"),
         QStringLiteral("insert into contas (id, nome, numero, saldoinicial, saldo, tipo, bloqueada, acodempresa) "
                        "values (900, 'CAIXA GERAL', '900', 0, 0, 'D', 'F', '1')"),
         QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                        "insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, aunidade, "
                        "alegendaaliquota, aposicaoaliquota, lbalanco, linativo, nestoqatual, nestoqreserv) "
                        "values (:i, '1', lpad(:i, 6, '0'), 'PRODUTO ' || :i, '1', 'UN', 'F', '00', 'F', 'F', "
                        "1000000, 0); "
                        "insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values "
                        "('1', lpad(:i, 6, '0'), 4, 1000000); "
                        "insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, atipomov, "
                        "setor_id) values ('2026-01-02', '1', lpad(:i, 6, '0'), 1000000, 'I', 4); "
                        "i = i + 1; end end")
             .arg(Produtos),
         QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                        "insert into cliente (acodcliente, anome, acodempresa, tipo_cadastro, atipo, acpf, "
                        "cod_pais, ind_ie, cod_municipio, afone, email_nfe, nnumero, nnumero2) values (1000 + :i, "
                        "'CLIENTE DO PEDIDO ' || :i, '1', 'N', 'F', '12345678909', '1058', '9', '3550308', "
                        "'(11) 98888-7777', 'maria@exemplo.com.br', 0, 0); "
                        "i = i + 1; end end")
             .arg(ClientesPedidos),
         QStringLiteral("execute block as declare i integer = 1; declare k integer; begin while (i <= %1) do "
                        "begin "
                        "insert into pedidos (id, numero, tipo, status, acodempresa, cliente_id, lfaturado, "
                        "modify, tipo_frete, vr_frete, volume, nvalordesc, ind_pres, observacao) values (:i, :i, "
                        "'V', 'B', '1', 1001 + mod(:i, %2), 'F', 0, '9', 0, 1, 0, '1', 'BALCAO'); "
                        "k = 0; while (k < 3) do begin "
                        "insert into itemspedido (pedido_id, item_id, produto_id, qtde, quant_atend, valorunit, "
                        "desconto, npercipi, status, acodempresa) values (:i, :k + 1, lpad(1 + mod(:i * 7 + :k * "
                        "%4, %3), 6, '0'), 2, 0, 50, 0, 0, 'E', '1'); "
                        "k = k + 1; end "
                        "insert into pedidos_pgtos (pedido_id, pgto_id, valor, acodempresa) values (:i, '00', 300, "
                        "'1'); "
                        "insert into contasreceber (id, documento, desdobramento, tipo_doc, cliente_id, data_emissao, "
                        "data_vencto, data_vencto_real, data_pgto, status, situacao, valor_nominal, valor_original, "
                        "valor_pago, juros, multa, desconto, vr_abatimento, acodempresa, lenviarconta, pedido_id) "
                        "values (%5 + :i, 'PED' || :i, 'A', 'D', 1001 + mod(:i, %2), '2026-10-01', '2026-10-01', "
                        "'2026-10-01', '2026-10-01', 'B', 'O', 300, 300, 300, 0, 0, 0, 0, '1', 'T', :i); "
                        "insert into movcaixa (id, acodempresa, datacaixa, descricao, nvalorrecebido, pedido_id) "
                        "values (%5 + :i, '1', '2026-10-01', 'PEDIDO ' || :i, 300, :i); "
                        "i = i + 1; end end")
             .arg(Pedidos)
             .arg(ClientesPedidos)
             .arg(Produtos)
             .arg(std::max(1, Produtos / 3))
             .arg(IdPedidoTitulo)});
    for (int e = 1; e <= Estacoes; ++e) {
        const int cliente = 100 + e;
        Executar(Att, {QStringLiteral("insert into usuarios (acodusuario, anomeusuario, tipo, acodempresa, lsupervisor, "
                                      "lsupervisordecx) values (%1, 'ESTACAO %1', 'U', '1', 'F', 'F')")
                           .arg(e),
                       QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, "
                                      "lgravar, lexcluir, lconsultar, limprimir) values (%1, 'BAIXARECEBIMENT', 'T', "
                                      "'T', 'T', 'T', 'T', 'T') matching (acodusuario, acodprograma)")
                           .arg(e),
                       QStringLiteral("insert into cliente (acodcliente, anome, acodempresa, tipo_cadastro) values "
                                      "(%1, 'CLIENTE %1', '1', 'N')")
                           .arg(cliente),
                       QStringLiteral("insert into contas (id, nome, numero, saldoinicial, saldo, tipo, "
                                      "permite_saldo_negat, limite, check_limite, bloqueada, acodempresa, cliente_id) "
                                      "values (%1, 'C/%2', '%2', %3, %3, 'D', 'F', 0, 'F', 'F', '1', %2)")
                           .arg(500 + e)
                           .arg(cliente)
                           .arg(10 * TitulosPorEstacao),
                       QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                      "insert into contasreceber (id, documento, desdobramento, tipo_doc, cliente_id, "
                                      "data_emissao, data_vencto, data_vencto_real, status, situacao, valor_nominal, "
                                      "valor_original, valor_pago, juros, multa, desconto, vr_abatimento, acodempresa, "
                                      "lenviarconta) values (%2 + :i, 'E%3-' || :i, 'A', 'D', %4, '2026-10-01', "
                                      "'2030-12-31', '2030-12-31', 'A', 'E', 10, 10, 0, 0, 0, 0, 0, '1', 'T'); "
                                      "i = i + 1; end end")
                           .arg(TitulosPorEstacao)
                           .arg(IdTitulo(e, 0))
                           .arg(e)
                           .arg(cliente)});
    }
}

struct TOperacao {
    QString Tipo, Resultado, Mensagem;
    double Ms = 0;
    int Id = 0;
    int Estacao = 0;
};

struct TRodadaCarga {
    int Estacoes = 0;
    double Segundos = 0;
    std::vector<TOperacao> Operacoes;
    double CpuEstacoes = 0;
    int Falhas = 0;
    // Where the stations' statements stand: each sample of the server's
    // running statements counts the start of every text found running.
    std::map<QString, int> EmExecucao;
    int Amostras = 0;
    qint64 Commits = 0, Escritas = 0;  // the server's, over the run
    double CpuServidor = 0;            // seconds, over the run
    // Per kind, how long each committed note's save ran from its number to its commit.
    std::map<QString, std::vector<TRetencao>> Segura;
    // The stations' warm-up before they said they were ready: checked with
    // the run's operations, counted in none of its figures.
    std::vector<TOperacao> Aquecimento;
    std::vector<TRetencao> SeguraAquecimento;
};

// A station's report line: its operations and notes' times, those of its
// warm-up (marked "AQ ") apart; its CPU.
void LerLinha(QByteArray Linha, int Estacao, TRodadaCarga& R) {
    const bool aquecimento = Linha.startsWith("AQ ");
    if (aquecimento) Linha = Linha.mid(3);
    // The warm-up's CPU is the station's before it said it was ready.
    if (Linha.startsWith("CPU ")) R.CpuEstacoes += (aquecimento ? -1 : 1) * Linha.mid(4).toDouble();
    if (Linha.startsWith("SEGURA ")) {
        const QList<QByteArray> c = Linha.split(' ');
        const TRetencao t{c.value(2).toDouble(), c.value(3).toDouble(), c.value(4).toDouble(),
                          c.value(5).toDouble(), c.value(6).toDouble(), c.value(7).toDouble(),
                          c.value(8) == "1",         c.value(9).toDouble(), c.value(10).toDouble()};
        if (aquecimento)
            R.SeguraAquecimento.push_back(t);
        else
            R.Segura[QString::fromLatin1(c.value(1))].push_back(t);
    }
    if (!Linha.startsWith("OP ")) return;
    const QList<QByteArray> c = Linha.split(' ');
    TOperacao o;
    o.Estacao = Estacao;
    o.Tipo = QString::fromLatin1(c.value(1));
    o.Ms = c.value(2).toDouble();
    o.Resultado = QString::fromLatin1(c.value(3));
    o.Id = c.value(4).toInt();
    o.Mensagem = QString::fromUtf8(Linha).section(QLatin1Char(' '), 5);
    (aquecimento ? R.Aquecimento : R.Operacoes).push_back(o);
}

// The statements the stations have running on the server at this instant,
// from the monitoring tables (a transaction of their own: a fresh snapshot),
// each by the start of its text; none that only waits for the client.
QStringList EmExecucao(fb::Attachment& Att) {
    QStringList textos;
    for (const auto& l : Consultar(Att, QStringLiteral(
                                            "select cast(substring(s.mon$sql_text from 1 for 200) as varchar(200)) "
                                            "from mon$statements s where s.mon$state = 1 and s.mon$attachment_id <> "
                                            "current_connection")))
        textos << l[0].toString().simplified().left(48);
    return textos;
}

// The CPU seconds the Firebird server (a child of this process) has used:
// where it nears the cores the bench may use, the engine is the limit.
double CpuServidor() {
    double segundos = 0;
    const QString pai = QString::number(QCoreApplication::applicationPid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray linha = stat.readAll();
        const qsizetype fim = linha.lastIndexOf(')');
        if (fim < 0 || !linha.mid(0, fim).contains("(firebird")) continue;
        // After the name: state, ppid, ... utime (14th field) and stime (15th).
        const QList<QByteArray> campos = linha.mid(fim + 2).split(' ');
        if (campos.size() > 12 && campos[1] == pai.toLatin1())
            segundos += (campos[11].toDouble() + campos[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
    }
    return segundos;
}

// The server's transactions started and pages written so far.
std::pair<qint64, qint64> Contadores(fb::Attachment& Att) {
    const auto l = Consultar(Att, QStringLiteral("select d.mon$next_transaction, i.mon$page_writes from "
                                                 "mon$database d join mon$io_stats i on i.mon$stat_id = "
                                                 "d.mon$stat_id"));
    return {l[0][0].toLongLong(), l[0][1].toLongLong()};
}

double Percentil(std::vector<double> V, double P) {
    if (V.empty()) return 0;
    std::sort(V.begin(), V.end());
    return V[std::min(V.size() - 1, size_t(P * double(V.size())))];
}

// Product code to quantity.
using TQuantidades = std::map<QString, double>;

bool Iguais(const TQuantidades& A, const TQuantidades& B) {
    if (A.size() != B.size()) return false;
    for (const auto& [produto, q] : A)
        if (!B.count(produto) || qAbs(B.at(produto) - q) > 0.0005) return false;
    return true;
}

QString Texto(const TQuantidades& Q) {
    QStringList partes;
    for (const auto& [produto, q] : Q) partes << QStringLiteral("%1:%2").arg(produto).arg(q);
    return partes.isEmpty() ? QStringLiteral("none") : partes.join(QLatin1Char(' '));
}

// What each operation reported done owes the database, read back by
// statements of the bench's own and compared with what the operation
// wrote: a note (of either kind) a stock movement off sector 4 per line,
// with its id and "NF No: <number>", its quantity the line's, and no other;
// a requisition a movement per line under its number; a settlement the
// debit of the customer's account and the credit of the cash account with
// the title's document, once; a billed order its titles and cash entries
// tied to its note and its payments copied to the note, and an order not
// billed none tied. An operation reported failed left none of these.
// NumeroDepois: the notes' movements carry the placeholder the note had
// before its number (not the program's order), so their text is not
// compared.
void ConferirEscritas(fb::Attachment& Att, const std::vector<TOperacao>& Ops, bool NumeroDepois,
                      const std::function<void(const QString&)>& Falha) {
    std::map<int, QString> documentos;
    for (const auto& l : Consultar(Att, QStringLiteral("select id, documento from notas where acodempresa = '1' and "
                                                       "modelo = '55'")))
        documentos[l[0].toInt()] = l[1].toString().trimmed();
    std::map<int, TQuantidades> linhasNota;
    for (const auto& l : Consultar(Att, QStringLiteral("select i.nota_id, i.acodproduto, cast(i.nqtde as double precision) from notas_items i "
                                                       "join notas n on n.id = i.nota_id where n.acodempresa = '1' "
                                                       "and n.modelo = '55'")))
        linhasNota[l[0].toInt()][l[1].toString().trimmed()] += l[2].toDouble();
    // A note's movements: by its id, each checked for its sector, kind and text.
    std::map<int, TQuantidades> movimentosNota;
    std::map<int, QStringList> movimentosErrados;
    for (const auto& l : Consultar(Att, QStringLiteral("select anumnota, acodproduto, cast(nqtdemov as double precision), setor_id, atipomov, "
                                                       "aobservacao from movestoq where acodempresa = '1' and "
                                                       "anumnota <> ''"))) {
        const int nota = l[0].toString().trimmed().toInt();
        movimentosNota[nota][l[1].toString().trimmed()] += l[2].toDouble();
        const QString esperado = documentos.count(nota) ? QStringLiteral("NF No: ") + documentos.at(nota) : QString();
        if (l[3].toInt() != 4 || l[4].toString().trimmed() != u"S" ||
            (!NumeroDepois && l[5].toString().trimmed() != esperado))
            movimentosErrados[nota] << QStringLiteral("sector %1 kind %2 \"%3\"")
                                           .arg(l[3].toString(), l[4].toString(), l[5].toString());
    }
    // A requisition's movements: by the number in their text.
    static const QRegularExpression numeroRequisicao(QStringLiteral("\\(No\\.: (\\d+)\\)$"));
    std::map<int, TQuantidades> movimentosRequisicao;
    for (const auto& l : Consultar(Att, QStringLiteral("select aobservacao, acodproduto, cast(nqtdemov as double precision) from movestoq where "
                                                       "acodempresa = '1' and aobservacao like '%(No.: %'"))) {
        const QRegularExpressionMatch m = numeroRequisicao.match(l[0].toString().trimmed());
        if (m.hasMatch() && l[2].toDouble() < 0)
            movimentosRequisicao[m.captured(1).toInt()][l[1].toString().trimmed()] += l[2].toDouble();
    }
    std::map<int, TQuantidades> linhasRequisicao;
    for (const auto& l : Consultar(Att, QStringLiteral("select requisicao_id, acodproduto, cast(qtde as double precision) from requisicoes_items")))
        linhasRequisicao[l[0].toInt()][l[1].toString().trimmed()] -= l[2].toDouble();
    // The accounts' entries by account and text, and each title's document and customer's account.
    std::map<std::pair<int, QString>, std::vector<double>> lancamentos;
    for (const auto& l : Consultar(Att, QStringLiteral("select conta_id, descricao, cast(valor as double precision) from historicocontas")))
        lancamentos[{l[0].toInt(), l[1].toString().trimmed()}].push_back(l[2].toDouble());
    std::map<int, std::pair<QString, int>> titulos;
    for (const auto& l : Consultar(Att, QStringLiteral("select cr.id, cr.documento, c.id from contasreceber cr join "
                                                       "contas c on c.cliente_id = cr.cliente_id and c.acodempresa = "
                                                       "cr.acodempresa where cr.acodempresa = '1' and cr.pedido_id is "
                                                       "null")))
        titulos[l[0].toInt()] = {l[1].toString().trimmed(), l[2].toInt()};
    // Orders: the notes their titles and cash entries name (0: none), and their payments.
    std::map<int, std::vector<int>> titulosPedido, caixaPedido;
    for (const auto& l : Consultar(Att, QStringLiteral("select pedido_id, coalesce(venda_id, 0) from contasreceber "
                                                       "where acodempresa = '1' and pedido_id is not null")))
        titulosPedido[l[0].toInt()].push_back(l[1].toInt());
    for (const auto& l : Consultar(Att, QStringLiteral("select pedido_id, coalesce(nota_id, 0) from movcaixa where "
                                                       "acodempresa = '1' and pedido_id is not null")))
        caixaPedido[l[0].toInt()].push_back(l[1].toInt());
    std::map<int, TQuantidades> pagamentosPedido, pagamentosNota;
    for (const auto& l : Consultar(Att, QStringLiteral("select pedido_id, pgto_id, cast(valor as double precision) from pedidos_pgtos")))
        pagamentosPedido[l[0].toInt()][l[1].toString().trimmed()] += l[2].toDouble();
    for (const auto& l : Consultar(Att, QStringLiteral("select nota_id, pgto_id, cast(valor as double precision) from notas_pgtos")))
        pagamentosNota[l[0].toInt()][l[1].toString().trimmed()] += l[2].toDouble();

    const auto movimentos = [](const std::map<int, TQuantidades>& M, int Id) {
        return M.count(Id) ? M.at(Id) : TQuantidades{};
    };
    const auto notaConfere = [&](int Nota) {
        TQuantidades esperado;
        for (const auto& [produto, q] : movimentos(linhasNota, Nota)) esperado[produto] = -q;
        const TQuantidades feito = movimentos(movimentosNota, Nota);
        if (esperado.size() != LinhasRequisicao || !Iguais(feito, esperado))
            Falha(QStringLiteral("note %1: its lines %2, its stock movements %3")
                      .arg(Nota)
                      .arg(Texto(esperado), Texto(feito)));
        if (movimentosErrados.count(Nota))
            Falha(QStringLiteral("note %1: movements %2").arg(Nota).arg(movimentosErrados.at(Nota).join(u", ")));
    };
    std::set<int> pedidosFaturados;
    for (const TOperacao& o : Ops) {
        const bool ok = o.Resultado == QLatin1String("ok");
        if (o.Tipo == QLatin1String("nota")) {
            if (ok) notaConfere(o.Id);
        } else if (o.Tipo == QLatin1String("pedido")) {
            if (!ok) continue;
            const int nota = o.Mensagem.section(QLatin1Char(' '), 1, 1).toInt();
            pedidosFaturados.insert(o.Id);
            notaConfere(nota);
            const std::vector<int> t = titulosPedido.count(o.Id) ? titulosPedido.at(o.Id) : std::vector<int>{};
            const std::vector<int> c = caixaPedido.count(o.Id) ? caixaPedido.at(o.Id) : std::vector<int>{};
            if (t.empty() || std::any_of(t.begin(), t.end(), [nota](int N) { return N != nota; }))
                Falha(QStringLiteral("order %1 billed by note %2: its %3 titles not all tied to it")
                          .arg(o.Id)
                          .arg(nota)
                          .arg(t.size()));
            if (c.empty() || std::any_of(c.begin(), c.end(), [nota](int N) { return N != nota; }))
                Falha(QStringLiteral("order %1 billed by note %2: its %3 cash entries not all tied to it")
                          .arg(o.Id)
                          .arg(nota)
                          .arg(c.size()));
            if (!Iguais(movimentos(pagamentosNota, nota), movimentos(pagamentosPedido, o.Id)))
                Falha(QStringLiteral("order %1 billed by note %2: the order's payments %3, the note's %4")
                          .arg(o.Id)
                          .arg(nota)
                          .arg(Texto(movimentos(pagamentosPedido, o.Id)), Texto(movimentos(pagamentosNota, nota))));
        } else if (o.Tipo == QLatin1String("estoque")) {
            if (!ok) continue;
            if (movimentos(linhasRequisicao, o.Id).size() != LinhasRequisicao ||
                !Iguais(movimentos(movimentosRequisicao, o.Id), movimentos(linhasRequisicao, o.Id)))
                Falha(QStringLiteral("requisition %1: its lines %2, its stock movements %3")
                          .arg(o.Id)
                          .arg(Texto(movimentos(linhasRequisicao, o.Id)), Texto(movimentos(movimentosRequisicao, o.Id))));
        } else if (o.Tipo == QLatin1String("baixa")) {
            if (!titulos.count(o.Id)) {
                if (ok) Falha(QStringLiteral("title %1 reported settled, not in the database").arg(o.Id));
                continue;
            }
            const auto& [documento, contaCliente] = titulos.at(o.Id);
            const auto entradas = [&](int Conta, const QString& Descricao) {
                const auto it = lancamentos.find({Conta, Descricao});
                return it == lancamentos.end() ? std::vector<double>{} : it->second;
            };
            const std::vector<double> debito = entradas(contaCliente, QStringLiteral("RC DOC ") + documento);
            const std::vector<double> credito = entradas(900, QStringLiteral("RC ") + documento);
            const bool escrito = debito.size() == 1 && qAbs(debito[0] + 10) < 0.005 && credito.size() == 1 &&
                                 qAbs(credito[0] - 10) < 0.005;
            if (ok && !escrito)
                Falha(QStringLiteral("title %1 settled: %2 debits of account %3, %4 credits of the cash account for "
                                     "\"%5\", not one of R$ 10,00 each")
                          .arg(o.Id)
                          .arg(debito.size())
                          .arg(contaCliente)
                          .arg(credito.size())
                          .arg(documento));
            if (!ok && (!debito.empty() || !credito.empty()))
                Falha(QStringLiteral("title %1 reported failed, its account entries written").arg(o.Id));
        }
    }
    for (const auto& [pedido, t] : titulosPedido) {
        if (pedidosFaturados.count(pedido)) continue;
        const std::vector<int> c = caixaPedido.count(pedido) ? caixaPedido.at(pedido) : std::vector<int>{};
        if (std::any_of(t.begin(), t.end(), [](int N) { return N != 0; }) ||
            std::any_of(c.begin(), c.end(), [](int N) { return N != 0; }))
            Falha(QStringLiteral("order %1 not reported billed, its titles or cash tied to a note").arg(pedido));
    }
}

// The checks on the database after the run; the faults found, each printed.
int Conferir(fb::Attachment& Att, const std::vector<TOperacao>& Ops, bool NumeroDepois) {
    int falhas = 0;
    std::map<QString, int> porTipo;
    // Every fault counted, the first three of each kind printed.
    auto falha = [&](const QString& Texto) {
        ++falhas;
        const QString tipo = Texto.section(QLatin1Char(':'), 0, 0).remove(QRegularExpression(QStringLiteral("[0-9]+")));
        if (++porTipo[tipo] <= 3) std::printf("  FAULT: %s\n", Texto.toUtf8().constData());
    };
    const auto numeros = Consultar(Att, QStringLiteral("select count(*), count(distinct id), min(id), max(id) from "
                                                        "requisicoes"));
    const qint64 n = numeros[0][0].toLongLong(), distintos = numeros[0][1].toLongLong();
    // The requisitions' numbers are reserved as the notes' are: one a
    // rolled-back save gave back waits for the next requisition.
    const auto reqDevolvidas = Consultar(
        Att, QStringLiteral("select count(*), count(q.id) from numeros_reservados r left join requisicoes q on "
                            "q.id = r.numero where r.tabela = 'REQUISICOES' and r.numero between %1 and %2")
                  .arg(numeros[0][2].toLongLong())
                  .arg(numeros[0][3].toLongLong()));
    const qint64 reqEsperando = n ? reqDevolvidas[0][0].toLongLong() : 0;
    if (n && reqDevolvidas[0][1].toLongLong())
        falha(QStringLiteral("%1 requisition numbers reserved again though a requisition carries them")
                  .arg(reqDevolvidas[0][1].toLongLong()));
    const qint64 lacunas =
        n ? numeros[0][3].toLongLong() - numeros[0][2].toLongLong() + 1 - distintos - reqEsperando : 0;
    if (distintos != n) falha(QStringLiteral("requisition numbers repeated: %1 rows, %2 numbers").arg(n).arg(distintos));
    if (lacunas) falha(QStringLiteral("requisition numbers with %1 gaps").arg(lacunas));
    if (reqEsperando)
        std::printf("  %lld requisition numbers given back by rolled-back saves wait for the next ones\n",
                    reqEsperando);
    for (const auto& l : Consultar(Att, QStringLiteral(
                                            "select p.acodproduto, p.nestoqatual, (select coalesce(sum(m.nqtdemov), 0) "
                                            "from movestoq m where m.acodempresa = p.acodempresa and m.acodproduto = "
                                            "p.acodproduto) from produtos p where p.acodempresa = '1'")))
        if (qAbs(l[1].toDouble() - l[2].toDouble()) > 0.0005)
            falha(QStringLiteral("product %1: stock %2, movements %3").arg(l[0].toString(), l[1].toString(),
                                                                           l[2].toString()));
    for (const auto& l : Consultar(Att, QStringLiteral(
                                            "select s.acodproduto, s.nestoqatual, (select coalesce(sum(m.nqtdemov), 0) "
                                            "from movestoq m where m.acodempresa = s.acodempresa and m.acodproduto = "
                                            "s.acodproduto and m.setor_id = 4) from produtos_estoque s where "
                                            "s.acodempresa = '1' and s.setor_id = 4")))
        if (qAbs(l[1].toDouble() - l[2].toDouble()) > 0.0005)
            falha(QStringLiteral("product %1 sector 4: stock %2, movements %3")
                      .arg(l[0].toString(), l[1].toString(), l[2].toString()));
    for (const auto& l : Consultar(Att, QStringLiteral(
                                            "select c.id, c.saldo, c.saldoinicial + (select coalesce(sum(h.valor), 0) "
                                            "from historicocontas h where h.conta_id = c.id) from contas c")))
        if (qAbs(l[1].toDouble() - l[2].toDouble()) > 0.005)
            falha(QStringLiteral("account %1: balance %2, start plus movements %3")
                      .arg(l[0].toString(), l[1].toString(), l[2].toString()));
    // Every save has ended: no amount is left moved into a balance ahead of one.
    for (const auto& l : Consultar(Att, QStringLiteral("select count(*), sum(valor) from contas_reservas")))
        if (l[0].toLongLong())
            falha(QStringLiteral("%1 amounts (%2) left moved into balances by saves that ended")
                      .arg(l[0].toString(), l[1].toString()));
    // Notes: numbers of series 1 unique and gapless from the first; each
    // authorised one stored with its key and protocol.
    const auto notas = Consultar(Att, QStringLiteral("select count(*), count(distinct documento), min(documento), "
                                                      "max(documento) from notas where acodempresa = '1' and modelo = "
                                                      "'55' and serie = '1'"));
    const qint64 nn = notas[0][0].toLongLong(), nd = notas[0][1].toLongLong();
    if (nd != nn) falha(QStringLiteral("note numbers repeated: %1 notes, %2 numbers").arg(nn).arg(nd));
    // A number a rolled-back save gave back waits reserved for the next
    // note of the series: not a gap, unless a note carries it too.
    const auto devolvidos = Consultar(
        Att, QStringLiteral("select count(*), count(n.id) from numeros_reservados r left join notas n on "
                            "(n.acodempresa = '1' and n.modelo = '55' and n.serie = '1' and "
                            "cast(n.documento as integer) = r.numero) where r.tabela = 'ULTIMOS_NUMEROS_NFE' and "
                            "r.num_serie = 1 and r.numero between %1 and %2")
                  .arg(notas[0][2].toLongLong())
                  .arg(notas[0][3].toLongLong()));
    const qint64 esperando = nn ? devolvidos[0][0].toLongLong() : 0;
    if (nn && devolvidos[0][1].toLongLong())
        falha(QStringLiteral("%1 note numbers reserved again though a note carries them")
                  .arg(devolvidos[0][1].toLongLong()));
    if (nn && notas[0][3].toLongLong() - notas[0][2].toLongLong() + 1 != nd + esperando)
        falha(QStringLiteral("note numbers with %1 gaps")
                  .arg(notas[0][3].toLongLong() - notas[0][2].toLongLong() + 1 - nd - esperando));
    if (esperando)
        std::printf("  %lld note numbers given back by rolled-back saves wait for the next notes\n", esperando);
    QSet<int> autorizadas, gravadas;
    for (const auto& l : Consultar(Att, QStringLiteral("select id, astatus, char_length(chave_acesso), "
                                                       "char_length(trim(num_protocolo)) from notas where acodempresa = "
                                                       "'1' and modelo = '55'"))) {
        gravadas.insert(l[0].toInt());
        if (l[1].toString() == u"E" && l[2].toInt() == 44 && l[3].toInt() > 0) autorizadas.insert(l[0].toInt());
    }
    QSet<int> requisicoes, baixados;
    for (const auto& l : Consultar(Att, QStringLiteral("select r.id from requisicoes r where (select count(*) from "
                                                       "requisicoes_items i where i.requisicao_id = r.id) = %1")
                                            .arg(LinhasRequisicao)))
        requisicoes.insert(l[0].toInt());
    for (const auto& l : Consultar(Att, QStringLiteral("select id from contasreceber where status = 'B'")))
        baixados.insert(l[0].toInt());
    // Orders: the notes written for each (and the station each names), and
    // the orders the database has billed.
    std::map<int, std::vector<std::pair<int, int>>> notasDoPedido;
    static const QRegularExpression estacaoDaNota(QStringLiteral("ESTACAO (\\d+)"));
    for (const auto& l : Consultar(Att, QStringLiteral("select pedido_id, id, aobservacao from notas where acodempresa "
                                                       "= '1' and modelo = '55' and pedido_id is not null")))
        notasDoPedido[l[0].toInt()].push_back({l[1].toInt(), estacaoDaNota.match(l[2].toString()).captured(1).toInt()});
    QSet<int> faturados;
    for (const auto& l : Consultar(Att, QStringLiteral("select id from pedidos where acodempresa = '1' and lfaturado = "
                                                       "'T'")))
        faturados.insert(l[0].toInt());
    for (const auto& [pedido, notasPedido] : notasDoPedido) {
        if (notasPedido.size() > 1)
            falha(QStringLiteral("order %1 billed by %2 notes").arg(pedido).arg(notasPedido.size()));
        if (!faturados.contains(pedido)) falha(QStringLiteral("order %1 has a note, not marked billed").arg(pedido));
    }
    for (int pedido : faturados)
        if (!notasDoPedido.count(pedido)) falha(QStringLiteral("order %1 marked billed, no note").arg(pedido));
    for (const auto& l : Consultar(Att, QStringLiteral("select pedido_id, cast(sum(quant_atend - qtde) as double "
                                                       "precision) from itemspedido group by pedido_id having "
                                                       "sum(quant_atend) > 0 and sum(quant_atend) <> sum(qtde)")))
        falha(QStringLiteral("order %1 served %2 units off its lines").arg(l[0].toString(), l[1].toString()));
    int feitasEstoque = 0, feitasNota = 0;
    for (const TOperacao& o : Ops) {
        const bool ok = o.Resultado == QLatin1String("ok");
        if (o.Resultado == QLatin1String("bruto"))
            falha(QStringLiteral("%1 shown the engine's text: %2").arg(o.Tipo, o.Mensagem.left(160)));
        if (o.Tipo == QLatin1String("nota")) {
            if (ok) ++feitasNota;
            if (ok && !autorizadas.contains(o.Id))
                falha(QStringLiteral("note %1 reported authorised, not stored so with its protocol").arg(o.Id));
        } else if (o.Tipo == QLatin1String("pedido")) {
            const auto notasPedido =
                notasDoPedido.count(o.Id) ? notasDoPedido.at(o.Id) : std::vector<std::pair<int, int>>{};
            if (ok) {
                ++feitasNota;
                const int nota = o.Mensagem.section(QLatin1Char(' '), 1, 1).toInt();
                if (!faturados.contains(o.Id) || notasPedido.empty() || notasPedido.front().first != nota)
                    falha(QStringLiteral("order %1 reported billed by note %2, not so in the database")
                              .arg(o.Id)
                              .arg(nota));
                else if (!autorizadas.contains(nota))
                    falha(QStringLiteral("order %1 billed by note %2, not stored authorised").arg(o.Id).arg(nota));
            } else {
                for (const auto& [nota, estacao] : notasPedido)
                    if (estacao == o.Estacao)
                        falha(QStringLiteral("order %1 reported refused, billed by that station's note %2")
                                  .arg(o.Id)
                                  .arg(nota));
            }
        } else if (o.Tipo == QLatin1String("estoque")) {
            if (ok) ++feitasEstoque;
            if (ok && !requisicoes.contains(o.Id))
                falha(QStringLiteral("requisition %1 reported done, not in the database").arg(o.Id));
        } else {
            if (ok && !baixados.contains(o.Id))
                falha(QStringLiteral("title %1 reported settled, still open").arg(o.Id));
            if (!ok && baixados.contains(o.Id))
                falha(QStringLiteral("title %1 reported failed, settled in the database").arg(o.Id));
        }
    }
    if (feitasNota != gravadas.size())
        falha(QStringLiteral("%1 notes reported authorised, %2 in the database").arg(feitasNota).arg(gravadas.size()));
    if (feitasEstoque != requisicoes.size())
        falha(QStringLiteral("%1 requisitions reported done, %2 in the database")
                  .arg(feitasEstoque)
                  .arg(requisicoes.size()));
    ConferirEscritas(Att, Ops, NumeroDepois, falha);
    for (const auto& [tipo, n] : porTipo) std::printf("  %d x %s\n", n, tipo.toUtf8().constData());
    return falhas;
}

TRodadaCarga Rodar(QdTeste::TServidorFirebird& Servidor, const QString& Nome, bool EscritasForcadas, int Estacoes,
                   double Segundos, int Produtos, const QString& TiposRodada, bool NumeroDepois, int AtrasoSefazMs) {
    fb::ConnectParams cp = Servidor.NovoBanco(Nome, EscritasForcadas);
    auto att = fb::Attachment::Open(cp);
    // More open orders than the stations bill in the run, however fast.
    Povoar(*att, Estacoes, Produtos, int(Segundos * (100 + 15 * Estacoes)));
    TRodadaCarga r;
    r.Estacoes = Estacoes;
    r.Segundos = Segundos;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QD_BENCH_SENHA"), cp.password);
    // Every station starts its clock at the same instant, once all have
    // said they are ready (attached and, with notes, their certificates made
    // and their fake SEFAZ started; each kind run once to warm up).
    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int e = 1; e <= Estacoes; ++e) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(ambiente);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList argumentos{QStringLiteral("--estacao"),  QString::number(e),
                               QStringLiteral("--banco"),    cp.database,
                               QStringLiteral("--segundos"), QString::number(Segundos),
                               QStringLiteral("--produtos"), QString::number(Produtos),
                               QStringLiteral("--tipos"),    TiposRodada};
        if (NumeroDepois) argumentos << QStringLiteral("--numero-depois");
        argumentos << QStringLiteral("--atraso-sefaz") << QString::number(AtrasoSefazMs);
        p->start(QCoreApplication::applicationFilePath(), argumentos);
        estacoes.push_back(std::move(p));
    }
    for (size_t e = 0; e < estacoes.size(); ++e) {
        QProcess* p = estacoes[e].get();
        bool pronta = false;
        while (!pronta && (p->canReadLine() || p->waitForReadyRead(120000)))
            while (!pronta && p->canReadLine()) {
                const QByteArray l = p->readLine().trimmed();
                pronta = l == "PRONTA";
                if (!pronta) LerLinha(l, int(e) + 1, r);
            }
        if (!pronta) {
            ++r.Falhas;
            std::printf("  FAULT: a station never got ready\n");
        }
    }
    const qint64 inicio = QDateTime::currentMSecsSinceEpoch() + 300;
    for (auto& p : estacoes) {
        p->write(QByteArray::number(inicio) + '\n');
        p->waitForBytesWritten(1000);
        p->closeWriteChannel();
    }
    // Sampled while the stations run, from the bench's own attachment.
    while (QDateTime::currentMSecsSinceEpoch() < inicio) QThread::msleep(10);
    const auto antes = Contadores(*att);
    const double cpuAntes = CpuServidor();
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < Segundos * 1000 - 250) {
        // The stations' reports read as they come: a full pipe would stall a station.
        for (int i = 0; i < 20; ++i)
            for (auto& p : estacoes) p->waitForReadyRead(i == 0 ? 10 : 0);
        QThread::msleep(100);
        for (const QString& t : EmExecucao(*att)) ++r.EmExecucao[t];
        ++r.Amostras;
    }
    const auto depois = Contadores(*att);
    r.CpuServidor = CpuServidor() - cpuAntes;
    r.Commits = depois.first - antes.first;
    r.Escritas = depois.second - antes.second;
    for (size_t e = 0; e < estacoes.size(); ++e) {
        QProcess* p = estacoes[e].get();
        p->waitForFinished(int(Segundos * 1000) + 120000);
        const QList<QByteArray> linhas = p->readAllStandardOutput().split('\n');
        if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) {
            ++r.Falhas;
            std::printf("  FAULT: a station ended with %d\n", p->exitCode());
        }
        for (const QByteArray& l : linhas) LerLinha(l, int(e) + 1, r);
    }
    // The warm-up's rows are as real as the run's: every check covers both.
    std::vector<TOperacao> todas = r.Aquecimento;
    todas.insert(todas.end(), r.Operacoes.begin(), r.Operacoes.end());
    r.Falhas += Conferir(*att, todas, NumeroDepois);
    return r;
}

// The engine's own limit for the hour's notes: the rows a "nota" of this
// bench writes, by statements prepared once on Conexoes attachments of their
// own (one thread each) and no layer of ours: the number reserved and its
// counter committed at once; then the header, 3 lines, the payment, each
// product's stock (sector and company rows) and movement in product order,
// the signed text kept with the key and status "R", the reservation deleted,
// the commit; then the authorisation stored on the note while still "R",
// committed. Notes committed per second, and the fault when the database does
// not hold exactly the notes the threads counted, numbered without a gap.
struct TLimite {
    double NotasPorSegundo = 0;
    int Notas = 0;
    int Falhas = 0;
    int Repeticoes = 0;  // transactions run again after meeting another's change
};

TLimite LimiteDoMotor(QdTeste::TServidorFirebird& Servidor, const QString& Nome, bool EscritasForcadas,
                      int Conexoes, double Segundos, int Produtos) {
    fb::ConnectParams cp = Servidor.NovoBanco(Nome, EscritasForcadas);
    {
        auto att = fb::Attachment::Open(cp);
        Povoar(*att, 0, Produtos, 0);
    }
    // What Preparar keeps (the compressed signed text) and what the answer
    // stores (the protocol), of a 3-line note's size.
    QByteArray texto(3200, '\0');
    for (qsizetype i = 0; i < texto.size(); ++i) texto[i] = char(QRandomGenerator::global()->bounded(256));
    const QString protocolo = QStringLiteral("<protNFe versao=\"4.00\"><infProt>") + QString(560, u'P') +
                              QStringLiteral("</infProt></protNFe>");
    const auto disputada = fb::TransactionParams::Parse(ParametrosSessaoDisputada());
    std::atomic<int> notas{0}, falhas{0}, repeticoes{0};
    const qint64 inicio = QDateTime::currentMSecsSinceEpoch() + 500;
    std::vector<std::thread> linhas;
    for (int c = 0; c < Conexoes; ++c)
        linhas.emplace_back([&, c] {
            try {
                auto att = fb::Attachment::Open(cp);
                auto tPrep = att->Start(disputada);
                const auto reservar = att->Prepare(
                    *tPrep, QStringLiteral("update ultimos_numeros_nfe set num_nota = num_nota + 1 where ambiente = 2 "
                                           "and num_serie = 1 returning num_nota"));
                const auto reserva = att->Prepare(
                    *tPrep, QStringLiteral("insert into numeros_reservados (tabela, ambiente, num_serie, numero, "
                                           "devolvido, reservado_em) values ('ULTIMOS_NUMEROS_NFE', 2, 1, :numero, "
                                           "'F', localtimestamp)"));
                const auto cabecalho = att->Prepare(
                    *tPrep,
                    QStringLiteral("insert into notas (id, acodempresa, especie, tipo, modelo, serie, documento, "
                                   "dvenda, cfop, fin_nfe, ind_pres, ind_final, frete, acodcliente, acgc, aendereco, "
                                   "nnumero, abairro, acidade, auf, acep, cod_municipio, volumes, npeso_bruto, "
                                   "npeso_liq, valor_contabil, astatus, aobservacao) values (gen_id(notas_idgen, 1), "
                                   "'1', 'N', 'S', '55', '1', :documento, localtimestamp, '5102', '1', '1', 'T', '9', "
                                   "1, '12345678909', 'AV PAULISTA', 900, 'BELA VISTA', 'SAO PAULO', 'SP', "
                                   "'01310100', 3550308, 0, 0, 0, 300, 'A', :observacao) returning id"));
                const auto item = att->Prepare(
                    *tPrep,
                    QStringLiteral("insert into notas_items (nota_id, item_id, acodproduto, descr_servico, cfop, cst, "
                                   "aunidade, nqtde, npreco, nsubtotal, nvalordesc, nvalorliquido, vr_base_icms, "
                                   "npercicms, vr_icms, cst_pis, vr_base_pis, perc_pis, vr_pis, cst_cofins, "
                                   "vr_base_cofins, perc_cofins, vr_cofins, cod_ncm, astatus, acodempresa) values "
                                   "(:nota, :item, :produto, :descricao, '5102', '000', 'UN', 2, 50, 100, 0, 100, "
                                   "100, 18, 18, '01', 100, 1.65, 1.65, '01', 100, 7.6, 7.6, '73181500', 'E', '1')"));
                const auto pagamento = att->Prepare(
                    *tPrep, QStringLiteral("insert into notas_pgtos (nota_id, pgto_id, valor) values (:nota, '00', "
                                           "300)"));
                const auto setor = att->Prepare(
                    *tPrep, QStringLiteral("update produtos_estoque set nestoqatual = nestoqatual - 2 where "
                                           "acodempresa = '1' and acodproduto = :produto and setor_id = 4"));
                const auto produto = att->Prepare(
                    *tPrep, QStringLiteral("update produtos set nestoqatual = nestoqatual - 2 where acodempresa = "
                                           "'1' and acodproduto = :produto"));
                const auto movimento = att->Prepare(
                    *tPrep, QStringLiteral("insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, "
                                           "atipomov, setor_id, anumnota) values (localtimestamp, '1', :produto, -2, "
                                           "'S', 4, :numero)"));
                const auto assinada = att->Prepare(
                    *tPrep, QStringLiteral("update notas set chave_acesso = :chave, nfe_xml = null, nfe_xml_z = :xml, "
                                           "astatus = 'R' where id = :id and acodempresa = '1'"));
                const auto usado = att->Prepare(
                    *tPrep, QStringLiteral("delete from numeros_reservados where tabela = 'ULTIMOS_NUMEROS_NFE' and "
                                           "ambiente = 2 and num_serie = 1 and numero = :numero"));
                const auto autorizada = att->Prepare(
                    *tPrep, QStringLiteral("update notas set astatus = 'E', aut_xml_t = :protocolo, ambiente = 2, "
                                           "num_protocolo = :nprot where id = :id and astatus = 'R' and acodempresa "
                                           "= '1'"));
                tPrep->Commit();
                QRandomGenerator sorteio{quint32(7000 + c)};
                while (QDateTime::currentMSecsSinceEpoch() < inicio) QThread::msleep(1);
                QElapsedTimer relogio;
                relogio.start();
                // A transaction that meets another's change of a shared row
                // (the counter, a product's stock) is run again, as the
                // program's own do: the engine's read-committed update raises
                // then rather than waiting again.
                const auto repetindo = [&](const std::function<void(fb::Transaction&)>& Passos) {
                    for (;;) {
                        auto t = att->Start(disputada);
                        try {
                            Passos(*t);
                            t->Commit();
                            return;
                        } catch (const Exception& e) {
                            if (t->Active()) t->Rollback();
                            if (!Bruto(e.Message())) throw;
                            ++repeticoes;
                        }
                    }
                };
                while (relogio.elapsed() < Segundos * 1000) {
                    fb::Row l;
                    int numero = 0;
                    repetindo([&](fb::Transaction& T) {
                        reservar->Execute(T, {}, &l);
                        numero = l[0].toInt();
                        reserva->Execute(T, {{QStringLiteral("numero"), numero}});
                    });
                    std::set<int> usados;
                    while (int(usados.size()) < LinhasRequisicao) usados.insert(1 + int(sorteio.bounded(Produtos)));
                    int nota = 0;
                    repetindo([&](fb::Transaction& T) {
                        cabecalho->Execute(T,
                                           {{QStringLiteral("documento"), numero},
                                            {QStringLiteral("observacao"), QStringLiteral("LIMITE %1").arg(c)}},
                                           &l);
                        nota = l[0].toInt();
                        int n = 0;
                        for (int p : usados)
                            item->Execute(T, {{QStringLiteral("nota"), nota},
                                              {QStringLiteral("item"), ++n},
                                              {QStringLiteral("produto"), Codigo(p)},
                                              {QStringLiteral("descricao"), QStringLiteral("PRODUTO %1").arg(p)}});
                        pagamento->Execute(T, {{QStringLiteral("nota"), nota}});
                        assinada->Execute(T, {{QStringLiteral("chave"), QStringLiteral("%1").arg(nota, 44, 10, QLatin1Char('0'))},
                                              {QStringLiteral("xml"), texto},
                                              {QStringLiteral("id"), nota}});
                        usado->Execute(T, {{QStringLiteral("numero"), numero}});
                        // The shared stock rows last, as the stations take them.
                        for (int p : usados) {
                            setor->Execute(T, {{QStringLiteral("produto"), Codigo(p)}});
                            produto->Execute(T, {{QStringLiteral("produto"), Codigo(p)}});
                            movimento->Execute(T,
                                               {{QStringLiteral("produto"), Codigo(p)}, {QStringLiteral("numero"), numero}});
                        }
                    });
                    repetindo([&](fb::Transaction& T) {
                        if (autorizada->Execute(T, {{QStringLiteral("protocolo"), protocolo},
                                                    {QStringLiteral("nprot"), QString::number(135000000 + nota)},
                                                    {QStringLiteral("id"), nota}}) != 1)
                            ++falhas;
                    });
                    ++notas;
                }
            } catch (const Exception& e) {
                std::printf("  FAULT: the engine's own writer: %s\n", e.Message().toUtf8().constData());
                ++falhas;
            }
        });
    for (auto& l : linhas) l.join();
    TLimite r;
    r.Notas = notas;
    r.Repeticoes = repeticoes;
    r.NotasPorSegundo = notas / Segundos;
    r.Falhas = falhas;
    auto att = fb::Attachment::Open(cp);
    const auto l = Consultar(*att, QStringLiteral("select count(*), count(distinct documento), min(documento), "
                                                  "max(documento) from notas where astatus = 'E'"));
    const qint64 n = l[0][0].toLongLong();
    if (n != notas || l[0][1].toLongLong() != n || (n && l[0][3].toLongLong() - l[0][2].toLongLong() + 1 != n)) {
        std::printf("  FAULT: the engine's own writer counted %d notes, the database holds %lld (%lld numbers, "
                    "%lld-%lld)\n",
                    int(notas), n, l[0][1].toLongLong(), l[0][2].toLongLong(), l[0][3].toLongLong());
        ++r.Falhas;
    }
    return r;
}

const char* const Uso =
    "bench_hora_movimento [--estacoes 1,16,64] [--segundos 20] [--rodadas 3] [--forced-writes on|off]\n"
    "                     [--atraso-sefaz 300] [--limite 16] [--produtos 200]\n"
    "                     [--tipos estoque,baixa,nota,pedido] [--numero-depois]\n"
    "  --estacoes       station counts; each round runs them all, in turn forwards and backwards; the\n"
    "                   smallest is the one the others are compared with (default 1,4,16,32)\n"
    "  --segundos       length of each run (default 20)\n"
    "  --rodadas        rounds (default 3): ratios are per round, printed as median and spread\n"
    "  --forced-writes  the databases' forced writes, on as a shop's server runs (default on)\n"
    "  --atraso-sefaz   ms the fake SEFAZ holds each answer on its side of the socket (default 0)\n"
    "  --limite         connections of the engine's own limit, the same notes' rows written by prepared\n"
    "                   statements, run in each round (default 16; 0 = not run)\n"
    "  --produtos       products of the shared catalogue (default 200)\n"
    "  --tipos          kinds of operation run (default estoque,baixa,nota,pedido)\n"
    "  --numero-depois  the note's number taken after its stock, the stock then before the signing (not what\n"
    "                   the program does)\n"
    "Before it says it is ready, every station (at every count) warms up: it runs one operation of each kind\n"
    "it will run (a requisition, a settlement, a note sent and authorised, an order billed), on the same\n"
    "database, off the clock and out of the figures; the checks after the run cover their rows too.\n";

// One run's figures for the summary: per kind its operations done a second,
// and the notes (both kinds) authorised a second and the p95 of their whole time.
struct TResumo {
    std::map<QString, double> PorSegundo;
    // P95Nota: of a note's whole wait, from the clerk's key to authorised on
    // screen (a refused note's until its refusal); P95DoNumero: from its
    // number to authorised, the operation alone.
    double Notas = 0, P95Nota = 0, P95DoNumero = 0;
};

// The refusal a station is meant to get under load: the order another
// station billed first (the cashier then picks another).
bool Recusa(const TOperacao& O) {
    return O.Tipo == QLatin1String("pedido") && O.Mensagem.contains(QStringLiteral("pedido foi modificado"));
}

// "median m, spread a-b" of V, with Formato for each figure.
QString MedianaEFaixa(std::vector<double> V, const char* Formato = "%.2f") {
    if (V.empty()) return QStringLiteral("-");
    const auto f = [Formato](double X) { return QString::asprintf(Formato, X); };
    return QStringLiteral("median %1, spread %2-%3")
        .arg(f(Comparacao::Mediana(V)), f(*std::min_element(V.begin(), V.end())),
             f(*std::max_element(V.begin(), V.end())));
}

}  // namespace bench_hora_movimento_impl

int main(int argc, char** argv) {
    using namespace bench_hora_movimento_impl;
    // As the emission benches run: offscreen, the fake SEFAZ and the schemas this bench was built with.
    EnvioCronometrado::PrepararComoOsTestes(QD_TEMPLATE_DB, QD_SEFAZ_FALSO, QD_ESQUEMAS_NFE);
    QApplication app(argc, argv);
    EnvioCronometrado::FormatosComoOsTestes(QD_VERSION);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--estacao"))) return Estacao(args);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(Uso, stdout);
        return 0;
    }

    const double segundos = double(Comparacao::Argumento(args, "--segundos", 20));
    const int produtos = int(Comparacao::Argumento(args, "--produtos", 200));
    const int rodadas = std::max(1, int(Comparacao::Argumento(args, "--rodadas", 3)));
    // 0 leaves the engine's limit out, which the shared reader of counts would take for the default.
    const int conexoesLimite = std::max(0, Argumento(args, "--limite", QStringLiteral("16")).toInt());
    const QString escrita = Argumento(args, "--forced-writes", QStringLiteral("on"));
    if (escrita != u"on" && escrita != u"off") {
        std::fputs(Uso, stderr);
        return 2;
    }
    const bool forcadas = escrita == u"on";
    // One kind alone shows where that kind stops without the other's queue.
    const QString tipos = Argumento(args, "--tipos", QString::fromLatin1(TiposPadrao));
    const bool numeroDepois = args.contains(QStringLiteral("--numero-depois"));
    const int atrasoSefaz = int(Comparacao::Argumento(args, "--atraso-sefaz", 0));
    std::vector<int> contagens;
    for (const QString& s : Argumento(args, "--estacoes", QStringLiteral("1,4,16,32")).split(QLatin1Char(',')))
        if (s.toInt() > 0 && std::find(contagens.begin(), contagens.end(), s.toInt()) == contagens.end())
            contagens.push_back(s.toInt());
    if (contagens.empty()) {
        std::fputs(Uso, stderr);
        return 2;
    }
    std::sort(contagens.begin(), contagens.end());
    const int base = contagens.front();
    QdTeste::TServidorFirebird servidor;
    std::printf(
        "a busy hour on the Firebird server: %g s per run, %d round(s), station counts alternating forwards and "
        "backwards, forced writes %s, %d products shared; each station in turn: "
        "requisitions of %d lines (estoque), single-title settlements (baixa), %d-line sale notes emitted "
        "against its fake SEFAZ (nota), open %d-line orders billed by an emitted note (pedido); kinds run: %s; "
        "the note's number taken %s; the fake SEFAZ holds each answer %d ms on its side; the engine's own limit "
        "from %d connections in each round\n",
        segundos, rodadas, forcadas ? "on" : "off", produtos, LinhasRequisicao, LinhasRequisicao, LinhasRequisicao,
        tipos.toUtf8().constData(),
        numeroDepois ? "after its stock (--numero-depois: not the program's order)"
                     : "first, as the emission screens take it",
        atrasoSefaz, conexoesLimite);
    int falhas = 0;
    int notasRecusadas = 0;
    std::map<int, std::vector<TResumo>> resumos;  // per count, one a round
    std::vector<double> limites;
    for (int rodada = 0; rodada < rodadas; ++rodada) {
        std::vector<int> ordem = contagens;
        if (rodada % 2) std::reverse(ordem.begin(), ordem.end());
        // The engine's reference first in one round, last in the next, as the stations' counts turn.
        const auto limite = [&] {
            if (conexoesLimite <= 0) return;
            const TLimite l = LimiteDoMotor(servidor, QStringLiteral("limite%1.fdb").arg(rodada), forcadas,
                                            conexoesLimite, segundos, produtos);
            falhas += l.Falhas;
            limites.push_back(l.NotasPorSegundo);
            std::printf("round %d, the engine's own limit, %d connections: %d notes, %.1f notes/s (%d transactions "
                        "run again after meeting another's change)\n",
                        rodada + 1, conexoesLimite, l.Notas, l.NotasPorSegundo, l.Repeticoes);
        };
        if (rodada % 2 == 0) limite();
    for (int n : ordem) {
        const TRodadaCarga r = Rodar(servidor, QStringLiteral("hora%1-%2.fdb").arg(rodada).arg(n), forcadas, n,
                                     segundos, produtos, tipos, numeroDepois, atrasoSefaz);
        falhas += r.Falhas;
        TResumo resumo;
        std::printf("round %d, %2d stations:\n", rodada + 1, n);
        int conflitos = 0;
        for (const char* tipo : {"estoque", "baixa", "nota", "pedido"}) {
            if (!tipos.contains(QLatin1String(tipo))) continue;
            std::vector<double> tempos;
            int ok = 0, recusas = 0, brutos = 0;
            QString exemplo;
            for (const TOperacao& o : r.Operacoes) {
                if (o.Tipo != QLatin1String(tipo)) continue;
                tempos.push_back(o.Ms);
                if (o.Resultado == QLatin1String("ok"))
                    ++ok;
                else {
                    o.Resultado == QLatin1String("bruto") ? ++brutos : ++recusas;
                    if (exemplo.isEmpty()) exemplo = o.Mensagem.left(120);
                }
            }
            conflitos += brutos;
            const double vazao = ok / segundos;
            resumo.PorSegundo[QString::fromLatin1(tipo)] = vazao;
            std::printf("  %-8s %6d done %6.1f/s, %d refused, %d raw lock errors; "
                        "median %.1f ms, p95 %.1f ms, slowest 1 %% >= %.1f ms, max %.1f ms\n",
                        tipo, ok, vazao, recusas, brutos, Comparacao::Mediana(tempos), Percentil(tempos, 0.95),
                        Percentil(tempos, 0.99), tempos.empty() ? 0.0 : *std::max_element(tempos.begin(), tempos.end()));
            if (!exemplo.isEmpty()) std::printf("           first failure: %s\n", exemplo.toUtf8().constData());
        }
        {
            int feitas = 0, recusadas = 0;
            for (const TOperacao& o : r.Aquecimento) o.Resultado == QLatin1String("ok") ? ++feitas : ++recusadas;
            std::printf("  warm-up before the start, off the clock: %d operations done, %d refused\n", feitas,
                        recusadas);
        }
        // Under any load an operation waits or is refused with its reason:
        // every refusal is a fault of the hour (a note's above all), but for
        // the order another station billed first, the billing's own refusal
        // (the cashier picks another). The warm-up's count as the run's.
        {
            int recusadasRodada = 0;
            for (const std::vector<TOperacao>* ops : {&r.Aquecimento, &r.Operacoes})
                for (const TOperacao& o : *ops) {
                    if (o.Resultado != QLatin1String("recusa") || Recusa(o)) continue;
                    if (o.Tipo == QLatin1String("nota") || o.Tipo == QLatin1String("pedido")) ++notasRecusadas;
                    if (++recusadasRodada <= 5)
                        std::printf("  FAULT: %s refused at station %d after %.0f ms: %s\n", o.Tipo.toUtf8().constData(),
                                    o.Estacao, o.Ms, o.Mensagem.left(200).toUtf8().constData());
                }
            if (recusadasRodada) std::printf("  %d operations refused under load (faults)\n", recusadasRodada);
            falhas += recusadasRodada;
        }
        std::printf("  stations' CPU %.1f s of %.0f s x %d (%.0f %%), %d cores; %d faults\n", r.CpuEstacoes, segundos,
                    n, 100 * r.CpuEstacoes / (segundos * n), QThread::idealThreadCount(), r.Falhas);
        std::printf("  server: %.0f transactions/s, %.0f page writes/s, CPU %.2f cores; statements running per sample "
                    "(%d samples):\n",
                    r.Commits / segundos, r.Escritas / segundos, r.CpuServidor / segundos, r.Amostras);
        std::vector<std::pair<int, QString>> emExecucao;
        for (const auto& [texto, n] : r.EmExecucao) emExecucao.push_back({n, texto});
        std::sort(emExecucao.rbegin(), emExecucao.rend());
        for (size_t i = 0; i < emExecucao.size() && i < 6; ++i)
            std::printf("    %5.2f  %s\n", double(emExecucao[i].first) / std::max(1, r.Amostras),
                        emExecucao[i].second.toUtf8().constData());
        std::vector<double> segura, autorizadas, esperas, primeiras, seguintes, aquecidas;
        for (const TRetencao& t : r.SeguraAquecimento) (t.Primeira ? primeiras : aquecidas).push_back(t.Preparo);
        for (const auto& [tipo, v] : r.Segura) {
            for (const TRetencao& t : v) (t.Primeira ? primeiras : seguintes).push_back(t.Preparo);
            std::vector<double> total, gravacao, preparo, commit, envio, sefaz, autorizada, espera, numero;
            for (const TRetencao& t : v) {
                espera.push_back(t.Espera);
                numero.push_back(t.Numero);
                total.push_back(t.Total);
                gravacao.push_back(t.Gravacao);
                preparo.push_back(t.Preparo);
                commit.push_back(t.Total - t.Gravacao - t.Preparo);
                envio.push_back(t.Envio);
                sefaz.push_back(t.Sefaz);
                autorizada.push_back(t.Autorizada);
            }
            std::printf(
                "  %-8s from its number to its commit median %.1f ms (until the signing %.1f, signing %.1f, stock "
                "and commit %.1f), slowest 1 %% >= %.1f ms; then sent and stored with no transaction open %.1f ms (the "
                "SEFAZ's calls %.1f)\n",
                tipo.toUtf8().constData(), Comparacao::Mediana(total), Comparacao::Mediana(gravacao),
                Comparacao::Mediana(preparo), Comparacao::Mediana(commit), Percentil(total, 0.99),
                Comparacao::Mediana(envio), Comparacao::Mediana(sefaz));
            std::printf("  %-8s a note from the clerk's key to authorised on screen: median %.1f ms, p95 %.1f ms, max "
                        "%.1f ms; of it waiting for its number: median %.1f ms, p95 %.1f ms; from its number to "
                        "authorised (the operation alone): median %.1f ms, p95 %.1f ms\n",
                        tipo.toUtf8().constData(), Comparacao::Mediana(espera), Percentil(espera, 0.95),
                        *std::max_element(espera.begin(), espera.end()), Comparacao::Mediana(numero),
                        Percentil(numero, 0.95), Comparacao::Mediana(autorizada), Percentil(autorizada, 0.95));
            segura.insert(segura.end(), total.begin(), total.end());
            autorizadas.insert(autorizadas.end(), autorizada.begin(), autorizada.end());
            esperas.insert(esperas.end(), espera.begin(), espera.end());
        }
        if (!primeiras.empty())
            std::printf(
                "  the signing: a station's first note (its warm-up) median %.1f ms (%zu notes), the "
                "warm-up's later %.1f ms (%zu), the run's %.1f ms (%zu)\n",
                Comparacao::Mediana(primeiras), primeiras.size(), Comparacao::Mediana(aquecidas), aquecidas.size(),
                Comparacao::Mediana(seguintes), seguintes.size());
        resumo.Notas = double(segura.size()) / segundos;
        // A note refused waited too, until its refusal: its wait counts.
        for (const TOperacao& o : r.Operacoes)
            if ((o.Tipo == QLatin1String("nota") || o.Tipo == QLatin1String("pedido")) &&
                o.Resultado != QLatin1String("ok") && !Recusa(o))
                esperas.push_back(o.Ms);
        resumo.P95Nota = Percentil(esperas, 0.95);
        resumo.P95DoNumero = Percentil(autorizadas, 0.95);
        const double fila = emExecucao.empty() ? 0 : double(emExecucao[0].first) / std::max(1, r.Amostras);
        if (!segura.empty())
            std::printf("  notes: %.1f/s authorised, their saves from number to commit %.1f ms median\n",
                        resumo.Notas, Comparacao::Mediana(segura));
        std::printf("  where it stops: %s\n",
                    conflitos > 0 ? "lock conflicts on shared rows (raw errors above)"
                    : fila >= 1 ? qPrintable(QStringLiteral("lock: %1 stations on average wait in \"%2\" for the row "
                                                          "another station holds until its commit")
                                                 .arg(fila, 0, 'f', 1)
                                                 .arg(emExecucao[0].second))
                    : r.CpuEstacoes + r.CpuServidor > 0.8 * segundos * QThread::idealThreadCount()
                        ? "CPU: stations and server together fill the cores the bench may use"
                    : r.CpuServidor > 0.8 * segundos
                        ? "engine: the server keeps about a core busy (its shared page cache and lock table)"
                        : "not lock or CPU: the server waits (disk, or a machine loaded by others)");
        resumos[n].push_back(resumo);
    }
        if (rodada % 2 == 1) limite();
    }

    // Each count against the smallest of the same round, per kind: a kind that
    // is done ten times as often as another does not outweigh it.
    std::printf("summary over %d round(s), forced writes %s, SEFAZ answers held %d ms:\n", rodadas,
                forcadas ? "on" : "off", atrasoSefaz);
    for (int n : contagens) {
        const std::vector<TResumo>& v = resumos[n];
        const std::vector<TResumo>& b = resumos[base];
        std::vector<double> notas, p95, p95Numero, razaoNotas, mistura;
        for (size_t i = 0; i < v.size(); ++i) {
            notas.push_back(v[i].Notas);
            p95.push_back(v[i].P95Nota);
            p95Numero.push_back(v[i].P95DoNumero);
            if (b[i].Notas > 0) razaoNotas.push_back(v[i].Notas / (b[i].Notas / base));
            double log = 0;
            int k = 0;
            for (const auto& [tipo, x] : v[i].PorSegundo)
                if (b[i].PorSegundo.at(tipo) > 0 && x > 0) {
                    log += std::log(x / (b[i].PorSegundo.at(tipo) / base));
                    ++k;
                }
            if (k) mistura.push_back(std::exp(log / k));
        }
        std::printf("%2d stations: notes %s /s; notes %s x one station; each kind alike (geometric mean) %s x one "
                    "station; p95 of a note's whole wait (the clerk's key to authorised on screen) %s ms; p95 from "
                    "its number to authorised %s ms\n",
                    n, qPrintable(MedianaEFaixa(notas, "%.1f")), qPrintable(MedianaEFaixa(razaoNotas)),
                    qPrintable(MedianaEFaixa(mistura)), qPrintable(MedianaEFaixa(p95, "%.0f")),
                    qPrintable(MedianaEFaixa(p95Numero, "%.0f")));
        for (const char* tipo : {"estoque", "baixa", "nota", "pedido"}) {
            if (!tipos.contains(QLatin1String(tipo))) continue;
            std::vector<double> x, razao;
            for (size_t i = 0; i < v.size(); ++i) {
                const double um = b[i].PorSegundo.at(QString::fromLatin1(tipo)) / base;
                x.push_back(v[i].PorSegundo.at(QString::fromLatin1(tipo)));
                if (um > 0) razao.push_back(x.back() / um);
            }
            std::printf("    %-8s %s /s, %s x one station\n", tipo, qPrintable(MedianaEFaixa(x, "%.1f")),
                        qPrintable(MedianaEFaixa(razao)));
        }
    }
    if (!limites.empty()) {
        std::printf("the engine's own limit, %d connections: %s notes/s\n", conexoesLimite,
                    qPrintable(MedianaEFaixa(limites, "%.1f")));
        if (resumos.count(conexoesLimite)) {
            std::vector<double> razao;
            for (size_t i = 0; i < limites.size() && i < resumos[conexoesLimite].size(); ++i)
                if (resumos[conexoesLimite][i].Notas > 0) razao.push_back(limites[i] / resumos[conexoesLimite][i].Notas);
            std::printf("%d stations' notes/s against the engine's own limit: the limit is %s x the stations' "
                        "(target <= 2 with no SEFAZ wait)\n",
                        conexoesLimite, qPrintable(MedianaEFaixa(razao)));
        }
    }
    std::printf("%d notes refused, but for orders billed first by another station (target 0; each a fault)\n",
                notasRecusadas);
    std::printf("%d faults (target 0)\n", falhas);
    return falhas == 0 ? 0 : 1;
}
