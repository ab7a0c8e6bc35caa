// A stock requisition of 200 lines for use and consumption saved through
// TRequisicoes (in a session of its own: the number, the header, every line
// with its stock check and posting in sector 4 and its movement row, the
// history entries, commit) against the same rows written bare through the
// client library with prepared statements: the header, then per line the
// sector's and the product's stock, the movement, the line and its history
// entry, one commit. Only the save is timed; each round starts from the same
// stock. Both sides' rows are compared (without their time stamps). Target:
// the save within 2x of the bare writes (ratio >= 0.5).
#include <dmRequisicoes.h>

#include <DBClient.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmUsuarios.h>

#include "BancadaBanco.h"
#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace bench_requisicoes_impl {

namespace fbc = ClienteFirebird;

using BancoBench::Executar;

// Produtos products "000001" … each with 100 units initialised in sector 4.
void Povoar(const QString& Banco, int Produtos) {
    Executar(
        Banco,
        {QStringLiteral("update or insert into tabparam (acodempresa) values ('1') matching (acodempresa)"),
         QStringLiteral("update tabparam set qtdedigcodproduto = 6, permite_emissao_romaneio = 'F', "
                        "lreferenciaoucodigo = 'F' where acodempresa = '1'"),
         QStringLiteral("insert into usuarios (acodusuario, anomeusuario, tipo, acodempresa, lsupervisor, "
                        "lsupervisordecx) values (1, 'ANA', 'U', '1', 'F', 'F')"),
         QStringLiteral("insert into usuarios (acodusuario, anomeusuario, tipo, acodempresa, lsupervisor, "
                        "lsupervisordecx) values (2, 'BRUNO', 'U', '1', 'F', 'F')"),
         BancoBench::Laco(
             Produtos,
             QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, aunidade, "
                            "alegendaaliquota, aposicaoaliquota, lbalanco, linativo, nestoqatual, nestoqreserv) "
                            "values (:i, '1', lpad(:i, 6, '0'), 'PRODUTO ' || :i, '1', 'UN', 'F', '00', 'F', 'F', "
                            "100, 0); "
                            "insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values "
                            "('1', lpad(:i, 6, '0'), 4, 100); "
                            "insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, atipomov, "
                            "setor_id) values ('2026-01-02', '1', lpad(:i, 6, '0'), 100, 'I', 4);"))});
}

// Back to the stock before any requisition.
void Limpar(const QString& Banco) {
    Executar(Banco,
             {QStringLiteral("delete from requisicoes_hist"), QStringLiteral("delete from requisicoes_items"),
              QStringLiteral("delete from requisicoes"), QStringLiteral("delete from movestoq where atipomov <> 'I'"),
              QStringLiteral("update produtos_estoque set nestoqatual = 100"),
              QStringLiteral("update produtos set nestoqatual = 100"),
              QStringLiteral("set generator requisicoes_idgen to 0")});
}

// The line quantity of product I: 1 to 7 units, some with a fraction.
double Quantidade(int I) { return 1 + I % 7 + (I % 4 == 0 ? 0.5 : 0); }

QByteArray Resultado(const QString& Banco) {
    return BancoBench::Linhas(
        Banco,
        {QStringLiteral("select id, acodempresa, tipo, status, requisitante_id, atendente_id, "
                        "iif(dh_lanc = dh_atend, 'T', 'F') from requisicoes"),
         QStringLiteral("select requisicao_id, item_id, acodproduto, cast(qtde as varchar(20)) from requisicoes_items "
                        "order by item_id"),
         QStringLiteral("select acodproduto, setor_id, cast(nqtdemov as varchar(20)), atipomov, aobservacao, "
                        "acodusuario from movestoq where atipomov <> 'I' order by acodproduto"),
         QStringLiteral("select acodproduto, setor_id, cast(nestoqatual as varchar(20)) from produtos_estoque order by "
                        "acodproduto"),
         QStringLiteral("select acodproduto, cast(nestoqatual as varchar(20)) from produtos order by acodproduto"),
         QStringLiteral("select requisicao_id, status, usuario_id, cast(observacoes as varchar(300)) from "
                        "requisicoes_hist order by cast(observacoes as varchar(300))")});
}

QString Codigo(int I) { return QStringLiteral("%1").arg(I, 6, 10, QLatin1Char('0')); }

Comparacao::TRodada RodarNosso(const QString& Banco, int Linhas) {
    Limpar(Banco);
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    TRequisicoes req(nullptr, sessao->Contexto());
    req.FindByKey(QVariant());
    req.Append();
    req.SetRequisitanteId(1);
    req.SetNomeRequisitante(QStringLiteral("ANA"));
    TClientDataSet& itens = req.GetItens();
    for (int i = 1; i <= Linhas; ++i) {
        itens.Append();
        itens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(Codigo(i));
        itens.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(QStringLiteral("PRODUTO %1").arg(i));
        itens.FieldByName(QStringLiteral("AUNIDADE")).SetAsString(QStringLiteral("UN"));
        itens.FieldByName(QStringLiteral("QTDE")).SetAsFloat(Quantidade(i));
        itens.Post();
    }
    QElapsedTimer relogio;
    relogio.start();
    if (req.ApplyUpdates() != 0) std::printf("a line was refused\n");
    sessao->Commit();
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(Resultado(Banco))};
}

Comparacao::TRodada RodarBare(const QString& Banco, int Linhas) {
    Limpar(Banco);
    fbc::TStatus status;
    QElapsedTimer relogio;
    relogio.start();
    Firebird::IAttachment* att = fbc::Anexar(&status, Banco);
    Firebird::ITransaction* tra = fbc::Iniciar(&status, att, false);
    auto executar = [&](const QString& Sql) {
        att->execute(&status, tra, 0, Sql.toLatin1().constData(), 3, nullptr, nullptr, nullptr, nullptr);
    };
    executar(
        QStringLiteral("insert into requisicoes (id, acodempresa, tipo, status, requisitante_id, atendente_id, "
                       "dh_lanc, dh_atend) values (gen_id(requisicoes_idgen, 1), '1', '0', 'B', 1, 2, "
                       "'now', 'now')"));
    executar(QStringLiteral("update requisicoes set dh_atend = dh_lanc"));
    executar(
        QString::fromUtf8("insert into requisicoes_hist (requisicao_id, data_hora, observacoes, status, "
                          "usuario_id) values (1, 'now', 'LANÇAMENTO DE REQUISIÇÃO EFETUADO. TIPO: Requisição de "
                          "estoque p/ uso e consumo\r\nREQUISITANTE: 1-ANA\r\n', 'B', 2)"));
    const char* const textos[] = {
        "update produtos_estoque set nestoqatual = nestoqatual - cast(cast(? as varchar(20)) as numeric(18,3)) "
        "where acodproduto = cast(? as varchar(14)) and acodempresa = '1' and setor_id = 4 and nestoqatual >= "
        "cast(cast(? as varchar(20)) as numeric(18,3))",
        "update produtos set nestoqatual = nestoqatual - cast(cast(? as varchar(20)) as numeric(18,3)) where "
        "acodproduto = cast(? as varchar(14)) and acodempresa = '1'",
        "insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario, atipomov, "
        "estoqueatual, setor_id, ajuste) values ('now', '1', cast(? as varchar(14)), -cast(cast(? as varchar(20)) as "
        "numeric(18,3)), cast(? as varchar(100)), 2, 'S', 0, 4, 'F')",
        "insert into requisicoes_items (requisicao_id, item_id, acodproduto, qtde) values (1, cast(? as integer), "
        "cast(? as varchar(14)), cast(cast(? as varchar(20)) as numeric(18,3)))",
        "insert into requisicoes_hist (requisicao_id, data_hora, observacoes, status, usuario_id) values (1, 'now', "
        "cast(? as varchar(300)), 'A', 2)"};
    struct TComando {
        Firebird::IStatement* Sql;
        Firebird::IMessageMetadata* Entrada;
        std::vector<fbc::TColuna> Colunas;
        std::vector<unsigned char> Buffer;
    };
    std::vector<TComando> comandos;
    for (const char* t : textos) {
        TComando c;
        c.Sql = att->prepare(&status, tra, 0, t, 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        c.Entrada = c.Sql->getInputMetadata(&status);
        c.Colunas = fbc::Colunas(&status, c.Entrada);
        c.Buffer.resize(c.Entrada->getMessageLength(&status));
        comandos.push_back(std::move(c));
    }
    auto rodar = [&](TComando& C, std::initializer_list<QByteArray> Valores) {
        size_t i = 0;
        for (const QByteArray& v : Valores) fbc::DefinirTexto(C.Buffer.data(), C.Colunas[i++], v);
        C.Sql->execute(&status, tra, C.Entrada, C.Buffer.data(), nullptr, nullptr);
    };
    for (int i = 1; i <= Linhas; ++i) {
        const QByteArray codigo = Codigo(i).toLatin1();
        const QByteArray qtde = QByteArray::number(Quantidade(i));
        const QString texto = FormatFloat(QStringLiteral("0.###"), Quantidade(i));
        rodar(comandos[0], {qtde, codigo, qtde});
        rodar(comandos[1], {qtde, codigo});
        rodar(comandos[2],
              {codigo, qtde, QString::fromUtf8("SAÍDA DE ESTOQUE USO E/OU CONSUMO (No.: 00001)").toLatin1()});
        rodar(comandos[3], {QByteArray::number(i), codigo, qtde});
        rodar(comandos[4], {QStringLiteral("INCL. ITEM %1: %2-PRODUTO %3 %4 UN\r\n")
                                .arg(i, 3, 10, QLatin1Char('0'))
                                .arg(Codigo(i))
                                .arg(i)
                                .arg(texto)
                                .toLatin1()});
    }
    tra->commit(&status);
    for (TComando& c : comandos) {
        c.Entrada->release();
        c.Sql->free(&status);
    }
    att->detach(&status);
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(Resultado(Banco))};
}

}  // namespace bench_requisicoes_impl

int main(int argc, char** argv) {
    using namespace bench_requisicoes_impl;
    TBancadaBanco bancada(argc, argv);
    const int rodadas = bancada.Argumento("--rounds", 9);
    const int linhas = bancada.Argumento("--lines", 200);
    if (!bancada.Preparar("requisicoes.fdb", [&](const QString& Banco) { Povoar(Banco, linhas); })) return 2;
    const QString& banco = bancada.Banco();
    QDir::setCurrent(bancada.Caminho("."));
    const TConfigBench config;
    TUsuarios usuario;
    usuario.FindByKey(2);
    UsuarioLogado = &usuario;

    std::vector<double> nossos, bare;
    const bool ok = Comparacao::Comparar("a requisition of 200 lines saved: TRequisicoes against bare writes",
                                         {"ours", [&] { return RodarNosso(banco, linhas); }},
                                         {"bare", [&] { return RodarBare(banco, linhas); }}, rodadas,
                                         "target >= 0.5: the save within 2x of the bare writes", nossos, bare);
    std::printf("ours %s; bare %s\n", Comparacao::Faixa(nossos).toLatin1().constData(),
                Comparacao::Faixa(bare).toLatin1().constData());
    UsuarioLogado = nullptr;
    return ok ? 0 : 1;
}
