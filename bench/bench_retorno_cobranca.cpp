// An Itaú CNAB 400 return of N titles (10 000 unless --titles) read and
// settled through the program's path (TLeituraArqRetorno: the boleto
// library's reader, the agent and account checks, each title found by its
// own number, checked against the log of files read, the customer's and the
// company's accounts moved with their history, the title posted through its
// business object, the file and each title logged, one transaction) against
// the same settlement written bare through the client library: the lines
// cut at the layout's positions, the same look-ups and writes by prepared
// statements, one commit. Each round starts from the same open titles and
// empty accounts; both sides' titles, balances, account history, return
// log and system log are compared.
// QD_BENCH_DUMP set prints each round's rows. Target: the program's path
// within 3x of the bare writes (ratio >= 0.33).
#include <dmUsuarios.h>
#include <uLeituraArqRetorno.h>

#include "BancadaBanco.h"
#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"
#include "RetornosCnab.h"

#include <KitBoletoTipos.h>

#include <QCryptographicHash>
#include <QFile>

#include <cstdio>

namespace bench_retorno_cobranca_impl {

namespace fbc = ClienteFirebird;
using BancoBench::Executar;

constexpr int Clientes = 100;
constexpr int ContaEmpresa = 5;

// Title i: customer 1 + i mod 100, 100 + i mod 50 reais, own number i.
void Povoar(const QString& Banco, int Titulos) {
    Executar(
        Banco,
        {QStringLiteral("insert into usuarios (acodusuario, anomeusuario, tipo, acodempresa, lsupervisor, "
                        "lsupervisordecx) values (1, 'BENCH', 'U', '1', 'F', 'F')"),
         QStringLiteral("insert into categoria (acodcategoria, adescricao, acodempresa) values (3, "
                        "'VENDAS A PRAZO', '1')"),
         QStringLiteral("update or insert into bancos (acodbanco, adescricao) values ('341', 'ITAU') matching "
                        "(acodbanco)"),
         QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, agencia, conta, dig_conta, "
                        "acodempresa) values (1, 'ITAU COBRANCA', '341', '1234', '12345', '6', '1')"),
         QStringLiteral("insert into contas (id, nome, numero, saldoinicial, saldo, tipo, permite_saldo_negat, "
                        "limite, check_limite, bloqueada, acodempresa) values (%1, 'BANCO ITAU', '12345', 0, 0, "
                        "'C', 'T', 0, 'F', 'F', '1')")
             .arg(ContaEmpresa),
         BancoBench::Laco(
             Clientes,
             QStringLiteral(
                 "insert into cliente (acodcliente, anome, acodempresa, tipo_cadastro) values (:i, 'CLIENTE ' || :i, "
                 "'1', 'N'); insert into contas (id, nome, numero, saldoinicial, saldo, tipo, permite_saldo_negat, "
                 "limite, check_limite, bloqueada, acodempresa, cliente_id) values (1000 + :i, 'C/' || :i, :i, 0, 0, "
                 "'D', 'T', 0, 'F', 'F', '1', :i);")),
         BancoBench::Laco(
             Titulos,
             QStringLiteral(
                 "insert into contasreceber (id, documento, desdobramento, tipo_doc, cliente_id, categoria_id, "
                 "data_emissao, data_vencto, data_vencto_real, valor_nominal, valor_original, valor_pago, juros, "
                 "multa, desconto, vr_abatimento, nosso_numero, agente_cobranca_id, status, situacao, acodempresa, "
                 "lenviarconta, lanc_autom, data_hora_atual) values (:i, 'NF' || lpad(:i, 6, '0'), 'A', 'B', 1 + "
                 "mod(:i, %1), 3, "
                 "'2026-11-10', '2026-12-10', '2026-12-10', 100 + mod(:i, 50), 100 + mod(:i, 50), 0, 0, 0, 0, 0, "
                 "lpad(:i, 8, '0'), 1, 'A', 'O', '1', 'T', 'F', current_timestamp);")
                 .arg(Clientes))});
}

// What a round leaves behind undone: the titles open, the accounts empty, no file read.
void Limpar(const QString& Banco) {
    Executar(Banco, {QStringLiteral("update contasreceber set status = 'A', valor_pago = 0, data_pgto = null, conta_id "
                                    "= null, observacao = null, situacao = 'O', desconto = 0, aobs_adicional = null, "
                                    "lanc_autom = 'F'"),
                     QStringLiteral("delete from historicocontas"), QStringLiteral("update contas set saldo = 0"),
                     QStringLiteral("delete from arquivos_retorno"), QStringLiteral("delete from log_sys")});
}

// The file: every title paid, a third with interest, each with the bank's fee.
QByteArray Arquivo(int Titulos) {
    QList<RetornosCnab::TTituloArquivo> titulos;
    std::vector<QByteArray> numeros(Titulos);
    for (int i = 1; i <= Titulos; ++i) {
        numeros[i - 1] = RetornosCnab::Campo(i, 8).toLatin1();
        const qint64 valor = (100 + i % 50) * 100, juros = (i % 3) * 150;
        titulos << RetornosCnab::TTituloArquivo{numeros[i - 1].constData(), valor, valor + juros, juros, 250};
    }
    return RetornosCnab::RetornoItau400(QStringLiteral("11222333000181"), QStringLiteral("123456"), titulos);
}

QByteArray Resultado(const QString& Banco) {
    // Money and dates as text: the rows are compared as the database keeps them.
    const QByteArray texto = BancoBench::Linhas(
        Banco,
        {QStringLiteral("select id, status, cast(valor_pago as varchar(20)), cast(cast(data_pgto as date) as "
                        "varchar(10)), conta_id, observacao, cast(desconto as varchar(20)), situacao, aobs_adicional, "
                        "lanc_autom from contasreceber order by id"),
         QStringLiteral("select id, cast(saldo as varchar(20)) from contas order by id"),
         QStringLiteral("select conta_id, operacao, cast(valor as varchar(20)), descricao, acodcategoria, "
                        "cast(cast(datahora as date) as varchar(10)), acodusuario, acodempresa from historicocontas "
                        "order by conta_id, descricao, operacao, valor"),
         QStringLiteral("select digest, nome_arquivo, cod_banco, agente_cobranca_id, conta_id, usuario_id, "
                        "qtde_titulos, qtde_baixados, cast(valor_baixado as varchar(20)) from arquivos_retorno"),
         QStringLiteral("select contasreceber_id, ocorrencia, nosso_numero, cast(valor_pago as varchar(20)), "
                        "cast(data_ocorrencia as varchar(10)) from arquivos_retorno_titulos order by contasreceber_id"),
         QStringLiteral("select observacoes, acodusuario, tipo, sestacao from log_sys order by observacoes")});
    if (qEnvironmentVariableIsSet("QD_BENCH_DUMP")) std::printf("%s\n", texto.constData());
    return texto;
}

Comparacao::TRodada RodarPrograma(const QString& Banco, const QString& Caminho, int Titulos) {
    Limpar(Banco);
    QElapsedTimer relogio;
    relogio.start();
    TLeituraArqRetorno leitura;
    const int baixados = leitura.Ler(Caminho, ContaEmpresa);
    const double segundos = Comparacao::Segundos(relogio);
    if (baixados != Titulos) std::printf("program settled %d of %d titles\n", baixados, Titulos);
    return {segundos, Comparacao::Resumo(Resultado(Banco))};
}

// A prepared statement whose parameters are all bound as text (money and
// dates go through a varchar cast, so the engine converts them) and whose
// columns are all read as text.
class TComando {
public:
    TComando(fbc::TStatus& St, Firebird::IAttachment* Att, Firebird::ITransaction* Tra, const QByteArray& Sql)
        : FSt(St), FTra(Tra) {
        FStmt = Att->prepare(&FSt, Tra, 0, Sql.constData(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        FEntrada = FStmt->getInputMetadata(&FSt);
        FSaida = FStmt->getOutputMetadata(&FSt);
        FColEntrada = fbc::Colunas(&FSt, FEntrada);
        FColSaida = fbc::Colunas(&FSt, FSaida);
        FParametros.resize(FEntrada->getMessageLength(&FSt));
        FLinha.resize(FSaida->getMessageLength(&FSt));
    }
    ~TComando() {
        FEntrada->release();
        FSaida->release();
        FStmt->free(&FSt);
    }
    TComando(const TComando&) = delete;
    TComando& operator=(const TComando&) = delete;

    void Executar(const QList<QByteArray>& Valores) {
        Vincular(Valores);
        FStmt->execute(&FSt, FTra, FEntrada, FParametros.data(), FColSaida.empty() ? nullptr : FSaida,
                       FColSaida.empty() ? nullptr : FLinha.data());
    }
    // The first row's columns; empty when there is none.
    QStringList Abrir(const QList<QByteArray>& Valores) {
        Vincular(Valores);
        Firebird::IResultSet* cur = FStmt->openCursor(&FSt, FTra, FEntrada, FParametros.data(), FSaida, 0);
        QStringList linha;
        if (cur->fetchNext(&FSt, FLinha.data()) == Firebird::IStatus::RESULT_OK)
            for (const auto& c : FColSaida) linha << fbc::Texto(FLinha.data(), c);
        cur->close(&FSt);
        return linha;
    }

private:
    void Vincular(const QList<QByteArray>& Valores) {
        for (size_t i = 0; i < FColEntrada.size(); ++i)
            if (Valores[qsizetype(i)].isNull())
                fbc::DefinirNulo(FParametros.data(), FColEntrada[i], true);
            else
                fbc::DefinirTexto(FParametros.data(), FColEntrada[i], Valores[qsizetype(i)]);
    }

    fbc::TStatus& FSt;
    Firebird::ITransaction* FTra;
    Firebird::IStatement* FStmt;
    Firebird::IMessageMetadata* FEntrada;
    Firebird::IMessageMetadata* FSaida;
    std::vector<fbc::TColuna> FColEntrada, FColSaida;
    std::vector<unsigned char> FParametros, FLinha;
};

// Cents as a decimal literal: -5 is "-0.05".
QByteArray Decimal(qint64 Centavos) {
    const qint64 a = qAbs(Centavos);
    return QByteArray(Centavos < 0 ? "-" : "") + QByteArray::number(a / 100) + '.' +
           QByteArray::number(a % 100).rightJustified(2, '0');
}

// Cents as the log prints them: "1.234,56".
QByteArray Brasil(qint64 Centavos) {
    QByteArray inteiro = QByteArray::number(Centavos / 100);
    for (qsizetype p = inteiro.size() - 3; p > 0; p -= 3) inteiro.insert(p, '.');
    return inteiro + ',' + QByteArray::number(Centavos % 100).rightJustified(2, '0');
}

qint64 Centavos(const QByteArray& Linha, int Posicao, int Tamanho) {
    return Linha.mid(Posicao - 1, Tamanho).toLongLong();
}

// The same settlement written bare.
Comparacao::TRodada RodarBare(const QString& Banco, const QString& Caminho, int Titulos) {
    Limpar(Banco);
    fbc::TStatus st;
    QElapsedTimer relogio;
    relogio.start();
    QFile f(Caminho);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    f.close();
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    QList<QByteArray> linhas = bytes.split('\n');
    for (QByteArray& l : linhas)
        if (l.endsWith('\r')) l.chop(1);
    const QByteArray banco = linhas[0].mid(76, 3);
    const QByteArray ocorrencia = QByteArray::number(int(TKitTipoOcorrencia::RetornoLiquidado));

    Firebird::IAttachment* att = fbc::Anexar(&st, Banco);
    Firebird::ITransaction* tra = fbc::Iniciar(&st, att, true);
    int baixados = 0;
    {
        TComando lido(st, att, tra, "select count(*) from arquivos_retorno where acodempresa = '1' and digest = ?");
        if (lido.Abrir({digest}).value(0) != QLatin1String("0")) throw std::runtime_error("file read before");
        TComando agente(st, att, tra,
                        "select id from agentes_cobranca where acodempresa = '1' and cod_banco = ? and "
                        "trim(leading '0' from agencia) = ? and trim(leading '0' from conta) = ? order by id");
        const QByteArray agenteId =
            agente.Abrir({banco, linhas[0].mid(26, 4), linhas[0].mid(32, 5)}).value(0).toLatin1();
        TComando gerador(st, att, tra, "select gen_id(gen_arquivos_retorno_id, 1) from rdb$database");
        const QByteArray arquivoId = gerador.Abrir({}).value(0).toLatin1();
        TComando arquivo(st, att, tra,
                         "insert into arquivos_retorno (id, acodempresa, digest, nome_arquivo, cod_banco, "
                         "agente_cobranca_id, conta_id, usuario_id, qtde_titulos) values (cast(? as integer), '1', "
                         "cast(? as varchar(64)), cast(? as varchar(255)), cast(? as varchar(3)), cast(? as integer), "
                         "cast(? as integer), 1, cast(? as integer))");
        arquivo.Executar({arquivoId, digest, Caminho.toUtf8(), banco, agenteId, QByteArray::number(ContaEmpresa),
                          QByteArray::number(Titulos)});

        TComando titulo(st, att, tra,
                        "select first 1 r.id, r.status, r.documento, r.desdobramento, r.cliente_id, r.categoria_id, "
                        "r.lenviarconta, c.anome, k.id from contasreceber r left join cliente c on (c.acodcliente = "
                        "r.cliente_id) left join contas k on (k.cliente_id = r.cliente_id) where r.acodempresa = '1' "
                        "and (r.agente_cobranca_id = cast(? as integer) or r.agente_cobranca_id is null) and "
                        "(r.nosso_numero = cast(? as varchar(20)) or trim(leading '0' from r.nosso_numero) = cast(? as "
                        "varchar(20))) order by case when r.agente_cobranca_id = cast(? as integer) then 0 else 1 "
                        "end, r.id");
        TComando jaLido(st, att, tra,
                        "select count(*) from arquivos_retorno_titulos where acodempresa = '1' and contasreceber_id "
                        "= cast(? as integer) and ocorrencia = cast(? as integer)");
        TComando saldo(st, att, tra,
                       "update contas set saldo = saldo + cast(cast(? as varchar(20)) as numeric(15,2)) where id = "
                       "cast(? as integer)");
        TComando historico(st, att, tra,
                           "insert into historicocontas (acodempresa, conta_id, datahora, descricao, valor, operacao, "
                           "acodusuario, acodcategoria) values ('1', cast(? as integer), cast(cast(? as varchar(24)) "
                           "as timestamp), cast(? "
                           "as varchar(80)), cast(cast(? as varchar(20)) as numeric(15,2)), cast(? as char(1)), 1, "
                           "cast(? as integer))");
        TComando baixa(st, att, tra,
                       "update contasreceber set valor_pago = cast(cast(? as varchar(20)) as numeric(15,2)), data_pgto "
                       "= cast(cast(? "
                       "as varchar(24)) as timestamp), conta_id = cast(? as integer), observacao = cast(? as "
                       "varchar(500)), situacao = "
                       "null, status = 'B', desconto = cast(cast(? as varchar(20)) as numeric(15,2)), aobs_adicional = "
                       "null, lanc_autom = 'T', data_hora_atual "
                       "= current_timestamp where id = cast(? as integer)");
        TComando registro(st, att, tra,
                          "insert into arquivos_retorno_titulos (arquivo_retorno_id, acodempresa, contasreceber_id, "
                          "ocorrencia, nosso_numero, valor_pago, data_ocorrencia) values (cast(? as integer), '1', "
                          "cast(? as integer), cast(? as integer), cast(? as varchar(20)), cast(cast(? as varchar(20)) "
                          "as numeric(15,2)), "
                          "cast(cast(? as varchar(10)) as date))");
        TComando log(st, att, tra,
                     "insert into log_sys (id, data, hora, observacoes, acodusuario, tipo, sestacao) values "
                     "(gen_id(log_sys_idgen, 1), current_date, current_time, cast(? as varchar(200)), 1, '07', 1)");
        const QByteArray empresa = QByteArray::number(ContaEmpresa);
        const auto mover = [&](const QByteArray& Conta, const QByteArray& Data, const QByteArray& Texto, qint64 Valor,
                               bool Debito, const QByteArray& Categoria) {
            const QByteArray v = Decimal(Debito ? -Valor : Valor);
            saldo.Executar({v, Conta});
            historico.Executar({Conta, Data, Texto, v, Debito ? "D" : "R", Categoria});
        };
        qint64 total = 0;
        for (qsizetype n = 1; n < linhas.size(); ++n) {
            const QByteArray& l = linhas[n];
            if (!l.startsWith('1')) continue;
            if (l.mid(108, 2) != "06") continue;
            const QByteArray nn = l.mid(62, 8);
            const qint64 pago = Centavos(l, 254, 13), juros = Centavos(l, 267, 13), tarifa = Centavos(l, 176, 13);
            const qint64 valor = Centavos(l, 153, 13);
            const qint64 desconto = Centavos(l, 241, 13), abatimento = Centavos(l, 228, 13);
            if (pago <= 0) continue;
            QByteArray semZeros = nn;
            while (semZeros.size() > 1 && semZeros.startsWith('0')) semZeros.remove(0, 1);
            const QStringList t = titulo.Abrir({agenteId, nn, semZeros, agenteId});
            if (t.isEmpty()) continue;
            const QByteArray id = t[0].toLatin1();
            if (jaLido.Abrir({id, ocorrencia}).value(0) != QLatin1String("0")) continue;
            if (t[1].trimmed() != QLatin1String("A")) continue;
            const QByteArray doc = t[2].trimmed().toLatin1();
            const QByteArray data = "20" + l.mid(114, 2) + '-' + l.mid(112, 2) + '-' + l.mid(110, 2);
            const bool enviar = t[6] != QLatin1String("F");
            const QByteArray marca = enviar ? "" : "* ";
            const qint64 principal = pago - juros + desconto + abatimento;
            mover(t[8].toLatin1(), data, marca + "RC DOC " + doc + ' ', principal, true, QByteArray());
            const QByteArray texto = marca + "RC " + doc + ' ';
            mover(empresa, data, texto, principal, false, t[5].toLatin1());
            if (juros > 0) mover(empresa, data, "JRS/MLT DOC N\xBA" + doc, juros, false, QByteArray());
            if (desconto > 0) mover(empresa, data, "DESC DOC N\xBA" + doc, desconto, true, QByteArray());
            if (abatimento > 0) mover(empresa, data, "ABAT DOC N\xBA" + doc, abatimento, true, QByteArray());
            if (tarifa > 0) mover(empresa, data, "TARIFA DOC N\xBA" + doc, tarifa, true, QByteArray());
            baixa.Executar({Decimal(pago), data, empresa, texto, Decimal(desconto), id});
            registro.Executar({arquivoId, id, ocorrencia, nn, Decimal(pago), data});
            log.Executar({"T\xEDtulo CR Baixado (Opc. Leit. Arq. Retorno): N\xB0 Doc: " + doc + '/' +
                          t[3].trimmed().toLatin1() + " Cliente: " + t[4].toLatin1().rightJustified(5, '0') + '-' +
                          t[7].trimmed().toLatin1() + "  Valor: R$ " + Brasil(pago) + " de R$ " + Brasil(valor)});
            ++baixados;
            total += pago;
        }
        TComando fim(st, att, tra,
                     "update arquivos_retorno set qtde_baixados = cast(? as integer), valor_baixado = cast(cast(? as "
                     "varchar(20)) as numeric(15,2)) where id = cast(? as integer)");
        fim.Executar({QByteArray::number(baixados), Decimal(total), arquivoId});
    }
    tra->commit(&st);
    att->detach(&st);
    const double segundos = Comparacao::Segundos(relogio);
    if (baixados != Titulos) std::printf("bare settled %d of %d titles\n", baixados, Titulos);
    return {segundos, Comparacao::Resumo(Resultado(Banco))};
}

}  // namespace bench_retorno_cobranca_impl

int main(int argc, char** argv) {
    using namespace bench_retorno_cobranca_impl;
    TBancadaBanco bancada(argc, argv);
    const int titulos = bancada.Argumento("--titles", 10000);
    const int rodadas = bancada.Argumento("--rounds", 5);
    if (!bancada.Preparar("retorno.fdb", [&](const QString& Banco) { Povoar(Banco, titulos); })) return 2;
    const QString& banco = bancada.Banco();
    const QString caminho = bancada.Caminho("itau.ret");
    {
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(Arquivo(titulos));
    }
    const TConfigBench config;
    TUsuarios usuario;
    usuario.FindByKey(1);
    UsuarioLogado = &usuario;
    std::printf("Itau CNAB 400 return of %d titles\n\n", titulos);
    std::vector<double> programa;
    const bool ok =
        Comparacao::Comparar("reading and settling a bank return: the program's path against bare statements",
                             {"program",
                              [&] {
                                  const auto r = RodarPrograma(banco, caminho, titulos);
                                  programa.push_back(r.Segundos);
                                  return r;
                              }},
                             {"bare", [&] { return RodarBare(banco, caminho, titulos); }}, rodadas,
                             "target >= 0.33: the program's path within 3x of the bare writes");
    if (!programa.empty())
        std::printf("program: %.0f titles a second (median round)\n", titulos / Comparacao::Mediana(programa));
    UsuarioLogado = nullptr;
    return ok ? 0 : 1;
}
