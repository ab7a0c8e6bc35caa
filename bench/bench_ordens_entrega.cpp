// A delivery order of 2 000 sales orders saved through TOrdens_Entrega (in a
// session of its own: the number, the header, every item with its check
// against the other delivery orders, one commit) and its slip of 2 000 lines
// written, against the same rows inserted bare through the client library
// with a prepared statement and the slip's detail lines formatted by hand.
// The items are typed (with their look-ups) before the clock starts: only
// the save and the slip are timed. Both sides' rows, the number of commits
// each made and the slip's detail-line count are compared. Target: the save
// and slip within 3x of the bare work (ratio >= 0.33).
#include <dmOrdens_Entrega.h>

#include <DBClient.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace bench_ordens_entrega_impl {

namespace fbc = ClienteFirebird;

using BancoBench::Executar;

void Povoar(const QString& Banco, int Pedidos) {
    Executar(Banco,
             {QStringLiteral("update or insert into tabparam (acodempresa) values ('1') matching (acodempresa)"),
              QStringLiteral("insert into cademp (acodemp, arazaosocial, acgc, aendereco, abairro, acidade, auf) values "
                             "('1', 'FERRAGENS SAO JOAO LTDA', '11222333000181', 'RUA A', 'CENTRO', 'CAMPINAS', 'SP')"),
              QStringLiteral("insert into usuarios (acodusuario, anomeusuario, tipo, acodempresa, lsupervisor, "
                             "lsupervisordecx) values (1, 'ANA', 'U', '1', 'F', 'F')"),
              QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (1, '01', 'DINHEIRO')"),
              QStringLiteral("insert into cliente (acodcliente, anome, acodempresa, nnumero, nnumero2, aendereco, "
                             "abairro, acidade, auf) values (2, 'MARIA APARECIDA', '1', 0, 0, 'RUA B', 'CENTRO', "
                             "'CAMPINAS', 'SP')"),
              QStringLiteral("insert into motoristas (id, codigo, nome, acodempresa) values (1, 1, 'JOSE', '1')"),
              QStringLiteral("insert into veiculos_tipos (id, adescricao) values (1, 'CAMINHAO')"),
              QStringLiteral("insert into veiculos (id, placa, tipo_id, cliente_id, tipo_combustivel, peso_suportado) "
                             "values (1, 'ABC1D23', 1, 2, 'D', 100000)"),
              QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                             "insert into pedidos (id, numero, tipo, status, acodempresa, cliente_id, nomecliente, "
                             "dataemissao, valorpedido, peso_bruto, formapgto) values (:i, :i, 'V', 'P', '1', 2, "
                             "'MARIA APARECIDA', '2026-12-14 10:00', 100 + :i * 0.25, 1.5, '01'); "
                             "i = i + 1; end end")
                  .arg(Pedidos)});
}

void Limpar(const QString& Banco) {
    Executar(Banco, {QStringLiteral("delete from ordens_entrega_items"), QStringLiteral("delete from ordens_entrega"),
                     QStringLiteral("set generator ordens_entrega_idgen to 0"),
                     QStringLiteral("set generator ordens_entrega_items_idgen to 0")});
}

// The items another station sees: none before the caller's one commit, so
// the save itself committed nothing (read outside the timed part).
qint64 Visiveis(const QString& Banco, QElapsedTimer& Relogio, qint64& Pausa) {
    const qint64 inicio = Relogio.nsecsElapsed();
    const QByteArray t = BancoBench::Linhas(Banco, {QStringLiteral("select count(*) from ordens_entrega_items")});
    Pausa += Relogio.nsecsElapsed() - inicio;
    return t.trimmed().toLongLong();
}

// The rows written, the items seen before the commit and the detail lines.
QByteArray Resultado(const QString& Banco, qint64 Commits, int LinhasDetalhe) {
    const QByteArray r = BancoBench::Linhas(
               Banco, {QStringLiteral("select id, codigo, adescricao, motorista_id, veiculo_id, status, acodempresa "
                                      "from ordens_entrega"),
                       QStringLiteral("select ordem_id, nota_id, tipo_item from ordens_entrega_items order by nota_id")}) +
           "items seen before the commit " + QByteArray::number(Commits) + " detail lines " + QByteArray::number(LinhasDetalhe) + '\n';
    return r;
}

int LinhasDetalhe(const QByteArray& Slip) {
    int n = 0;
    for (const QByteArray& l : Slip.split('\n'))
        if (l.startsWith("| 0") && l.size() == 81) ++n;
    return n;
}

Comparacao::TRodada RodarNosso(const QString& Banco, const QString& Pasta, int Pedidos) {
    Limpar(Banco);
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    TOrdens_Entrega ordem(nullptr, sessao->Contexto());
    ordem.Relogio = [] { return EncodeDate(2026, 12, 16); };
    ordem.FindByKey(QVariant());
    ordem.Append();
    TDataSet& d = ordem.GetDataSet();
    d.FieldByName(QStringLiteral("adescricao")).SetAsString(QStringLiteral("CARGA GRANDE"));
    d.FieldByName(QStringLiteral("cod_motorista")).SetAsInteger(1);
    d.FieldByName(QStringLiteral("cod_veiculo")).SetAsInteger(1);
    TClientDataSet& itens = ordem.GetItens();
    for (int i = 1; i <= Pedidos; ++i) {
        itens.Append();
        itens.FieldByName(QStringLiteral("num_ped")).SetAsInteger(i);
        itens.Post();
    }
    QElapsedTimer relogio;
    qint64 pausa = 0;
    relogio.start();
    ordem.Post();
    const qint64 vistos = Visiveis(Banco, relogio, pausa);
    sessao->Commit();
    const QString arquivo = QDir(Pasta).filePath(QStringLiteral("romaneio_nosso.txt"));
    ordem.ImprimirRomaneio(arquivo, false);
    const double segundos = double(relogio.nsecsElapsed() - pausa) / 1e9;
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return {segundos, Comparacao::Resumo(Resultado(Banco, vistos, LinhasDetalhe(f.readAll())))};
}

Comparacao::TRodada RodarBare(const QString& Banco, const QString& Pasta, int Pedidos) {
    Limpar(Banco);
    fbc::TStatus status;
    QElapsedTimer relogio;
    qint64 pausa = 0;
    relogio.start();
    Firebird::IAttachment* att = fbc::Anexar(&status, Banco);
    Firebird::ITransaction* tra = fbc::Iniciar(&status, att, false);
    att->execute(&status, tra, 0,
                 "insert into ordens_entrega (id, codigo, adescricao, motorista_id, veiculo_id, status, "
                 "data_lancamento, acodempresa) values (gen_id(ordens_entrega_idgen, 1), 1, 'CARGA GRANDE', 1, 1, "
                 "'A', 'now', '1')",
                 3, nullptr, nullptr, nullptr, nullptr);
    Firebird::IStatement* sql = att->prepare(
        &status, tra, 0,
        "insert into ordens_entrega_items (id, ordem_id, nota_id, tipo_item) values "
        "(gen_id(ordens_entrega_items_idgen, 1), 1, cast(? as integer), 'P')",
        3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    Firebird::IMessageMetadata* entrada = sql->getInputMetadata(&status);
    const std::vector<fbc::TColuna> colunas = fbc::Colunas(&status, entrada);
    std::vector<unsigned char> buffer(entrada->getMessageLength(&status));
    for (int i = 1; i <= Pedidos; ++i) {
        fbc::DefinirTexto(buffer.data(), colunas[0], QByteArray::number(i));
        sql->execute(&status, tra, entrada, buffer.data(), nullptr, nullptr);
    }
    const qint64 vistos = Visiveis(Banco, relogio, pausa);
    tra->commit(&status);
    entrada->release();
    sql->free(&status);
    att->detach(&status);
    // The slip's detail lines, formatted by hand from the same values.
    QByteArray slip;
    for (int i = 1; i <= Pedidos; ++i) {
        const QString valor = FormatCurr(QStringLiteral("#,##0.00"), Currency::FromInt64(1000000 + i * 2500) / 10000);
        slip += QStringLiteral("| %1 | %2 | %3 | %4 | %5 |\r\n")
                    .arg(i, 6, 10, QLatin1Char('0'))
                    .arg(QStringLiteral("MARIA APARECIDA"), -29)
                    .arg(valor, 10)
                    .arg(QStringLiteral("DINHEIRO"), -11)
                    .arg(QStringLiteral("14/12/26"), -8)
                    .toLatin1();
    }
    QFile f(QDir(Pasta).filePath(QStringLiteral("romaneio_bare.txt")));
    f.open(QIODevice::WriteOnly);
    f.write(slip);
    f.close();
    const double segundos = double(relogio.nsecsElapsed() - pausa) / 1e9;
    return {segundos, Comparacao::Resumo(Resultado(Banco, vistos, LinhasDetalhe(slip)))};
}

}  // namespace bench_ordens_entrega_impl

int main(int argc, char** argv) {
    using namespace bench_ordens_entrega_impl;
    QCoreApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 9));
    const int pedidos = int(Comparacao::Argumento(app.arguments(), "--orders", 2000));

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("entregas.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    Povoar(banco, pedidos);

    QDir::setCurrent(pasta.path());
    TEstacaoBench estacao(pasta.path(), banco);
    TConfig config;
    config.RecarregarParametros();
    Config = &config;
    TUsuarios usuario;
    usuario.FindByKey(1);
    UsuarioLogado = &usuario;

    std::vector<double> nossos, bare;
    const bool ok = Comparacao::Comparar(
        "a delivery order of 2 000 sales orders saved and its slip written: TOrdens_Entrega against bare work",
        {"ours",
         [&] {
             auto r = RodarNosso(banco, pasta.path(), pedidos);
             nossos.push_back(r.Segundos);
             return r;
         }},
        {"bare",
         [&] {
             auto r = RodarBare(banco, pasta.path(), pedidos);
             bare.push_back(r.Segundos);
             return r;
         }},
        rodadas, "target >= 0.33: the save and the slip within 3x of the bare work");
    std::printf("ours %s; bare %s\n", Comparacao::Faixa(nossos).toLatin1().constData(),
                Comparacao::Faixa(bare).toLatin1().constData());
    UsuarioLogado = nullptr;
    Config = nullptr;
    return ok ? 0 : 1;
}
