// A freight bill of 20 inbound notes of 50 lines each, saved with its cost
// share: the business object's save (TConhecimentosTransporte: checks, the
// bill, its 20 note rows through the provider, then per note its lines read
// and each line's share and its product's cost written, commit) against the
// same rows written bare through our client wrapper with the same arithmetic
// done in the bench: one insert of the bill, 20 of the notes, then per line
// one update of the share and one of the product's cost, one commit. Each
// round starts from the same products (cost 0) and shares (0) and an empty
// bill table; both sides' shares and costs are compared.
// Target: the object's save within 3x of the bare writes (ratio >= 0.33).
#include <dmConhecimentosTransporte.h>

#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <fbapi.h>
#include <uAppCoreString.h>

#include "BancoBench.h"
#include "Comparacao.h"
#include "EstacaoBench.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace bench_conhecimento_transporte_impl {

constexpr int Notas = 20;
constexpr int Linhas = 50;
constexpr double TotalBill = 1234.56;

using BancoBench::Conexao;
using BancoBench::Executar;

double ValorLinha(int N, int L) { return 10 + (N * 7 + L * 13) % 90; }

// Carrier 42, products P0001..P0050 and the notes 1..20 with their lines.
void Povoar(const QString& Banco) {
    QStringList c{QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, acodempresa, atipocadastro, "
                                 "atipo, cod_pais, nnumero) values (42, 'TRANSPORTES RAPIDO', '1', 'T', 'J', '1058', 0)")};
    for (int l = 1; l <= Linhas; ++l)
        c << QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, "
                            "nprecocusto) values (%1, '1', 'P%2', 'PRODUTO %1', '1', 0)")
                 .arg(l)
                 .arg(l, 4, 10, QChar(u'0'));
    for (int n = 1; n <= Notas; ++n) {
        double total = 0;
        for (int l = 1; l <= Linhas; ++l) {
            total += ValorLinha(n, l);
            c << QStringLiteral("insert into notas_items (id, nota_id, acodproduto, nvalorliquido, nqtde, nunid_trans, "
                                "vr_frete, vr_seguro, vr_despesas, nvaloripi, vr_icms_st, vr_frete_ct, acodempresa) "
                                "values (%1, %2, 'P%3', %4, %5, 1, 0, 0, 0, 0, 0, 0, '1')")
                     .arg(n * 1000 + l)
                     .arg(n)
                     .arg(l, 4, 10, QChar(u'0'))
                     .arg(ValorLinha(n, l))
                     .arg(1 + l % 5);
        }
        c << QStringLiteral("insert into notas (id, tipo, documento, serie, modelo, acodfornecedor, valor_contabil, "
                            "acodempresa) values (%1, 'E', '%1', '1', '55', 7, %2, '1')")
                 .arg(n)
                 .arg(total);
    }
    Executar(Banco, c);
}

void Limpar(const QString& Banco) {
    Executar(Banco, {QStringLiteral("delete from conhecimento_transp_items"),
                     QStringLiteral("delete from conhecimento_transp"),
                     QStringLiteral("update notas_items set vr_frete_ct = 0"),
                     QStringLiteral("update produtos set nprecocusto = 0, nfrete = 0, npercicmsfrete = 0"),
                     QStringLiteral("set generator gen_conhecimento_transp_id to 0"),
                     QStringLiteral("set generator gen_conhecimento_transp_it_id to 0")});
}

QByteArray Resultado(const QString& Banco) {
    const QByteArray texto = BancoBench::Linhas(
        Banco, {QStringLiteral("select id, cast(vr_frete_ct as numeric(15,2)) from notas_items order by id"),
                QStringLiteral("select acodproduto, cast(nprecocusto as numeric(18,4)) from produtos order by 1"),
                QStringLiteral("select documento, cast(vr_total as numeric(15,2)), frete from conhecimento_transp"),
                QStringLiteral("select count(*) from conhecimento_transp_items")});
    if (qEnvironmentVariableIsSet("QD_BENCH_DUMP")) std::printf("%s\n", texto.constData());
    return texto;
}

Comparacao::TRodada RodarObjeto(const QString& Banco) {
    Limpar(Banco);
    auto sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    TConhecimentosTransporte ct(nullptr, sessao->Contexto());
    ct.OnPergunta = [](const QString&, const QString&, int) { return IDYES; };
    QElapsedTimer relogio;
    relogio.start();
    ct.FindByKey(-1);
    ct.Append();
    TDataSet& d = ct.GetDataSet();
    ct.SetModelo(QStringLiteral("08"));
    ct.SetDocumento(QStringLiteral("001234"));
    ct.SetTransportadoraID(42);
    d.FieldByName(QStringLiteral("SERIE")).SetAsString(QStringLiteral("1"));
    d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("1353"));
    d.FieldByName(QStringLiteral("FRETE")).SetAsString(QStringLiteral("1"));
    d.FieldByName(QStringLiteral("VR_TOTAL")).SetAsFloat(TotalBill);
    d.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).SetAsFloat(12);
    d.Post();
    for (int n = 1; n <= Notas; ++n)
        ct.LancarNota(QString::number(n), QStringLiteral("1"), 7, QStringLiteral("55"));
    const int falhas = ct.ApplyUpdates();
    sessao->Commit();
    const double segundos = Comparacao::Segundos(relogio);
    if (falhas) return {segundos, {}};
    return {segundos, Comparacao::Resumo(Resultado(Banco))};
}

Comparacao::TRodada RodarBare(const QString& Banco) {
    Limpar(Banco);
    QElapsedTimer relogio;
    relogio.start();
    auto att = fb::Attachment::Open(Conexao(Banco));
    auto tra = att->Start();
    att->ExecuteImmediate(*tra, QStringLiteral(
        "insert into conhecimento_transp (id, acodempresa, documento, transportadora_id, cfop, frete, modelo, serie, "
        "modal, tipo, tipo_servico, situacao, dt_emissao, dt_atual, dt_agendamento, vr_total, aliquota_icms) values "
        "(gen_id(gen_conhecimento_transp_id, 1), '1', '001234', 42, '1353', 1, '08', '1', '01', '0', '0', '00', "
        "current_timestamp, current_timestamp, current_timestamp, 1234.56, 12)"));
    auto item = att->Prepare(*tra, QStringLiteral("insert into conhecimento_transp_items (id, conhecimento_transp_id, "
                                                  "nota_id) values (gen_id(gen_conhecimento_transp_it_id, 1), 1, :n)"));
    auto linhas = att->Prepare(*tra, QStringLiteral(
        "select id, acodproduto, nqtde * nunid_trans, nvalorliquido + vr_frete + vr_seguro + vr_despesas + "
        "nvaloripi + vr_icms_st from notas_items where nota_id = :n order by nvalorliquido, id"));
    auto parte = att->Prepare(*tra, QStringLiteral("update notas_items set vr_frete_ct = :v where id = :id"));
    auto custo = att->Prepare(*tra, QStringLiteral(
        "update produtos set nprecocusto = coalesce(nprecocusto, 0) + :u, nfrete = :f, npercicmsfrete = 12 where "
        "acodproduto = :p and acodempresa = '1' and tipoproduto not in ('2','3')"));
    std::vector<double> valores(Notas + 1);
    double s = 0;
    {
        auto st = att->Prepare(*tra, QStringLiteral("select id, valor_contabil from notas order by id"));
        auto cur = st->Open(*tra);
        fb::Row r;
        while (cur->Fetch(r)) {
            valores[r.value(0).toInt()] = r.value(1).toDouble();
            s += r.value(1).toDouble();
        }
    }
    for (int n = 1; n <= Notas; ++n) {
        item->Execute(*tra, {{QStringLiteral("n"), n}});
        const double vnf = valores[n];
        const double fnf = vnf / s * TotalBill;
        struct TL {
            int Id;
            QString Produto;
            double Unidades, Base;
        };
        std::vector<TL> ls;
        auto cur = linhas->Open(*tra, {{QStringLiteral("n"), n}});
        fb::Row r;
        while (cur->Fetch(r))
            ls.push_back({r.value(0).toInt(), r.value(1).toString(), r.value(2).toDouble(), r.value(3).toDouble()});
        double acum = 0;
        for (size_t i = 0; i < ls.size(); ++i) {
            double a;
            if (i + 1 == ls.size()) {
                a = RoundTo(fnf - acum, -2);
            } else {
                a = TruncarValor(-2, ls[i].Base / vnf * 100 / 100 * fnf);
                acum += a;
            }
            parte->Execute(*tra, {{QStringLiteral("v"), a}, {QStringLiteral("id"), ls[i].Id}});
            custo->Execute(*tra, {{QStringLiteral("u"), a / ls[i].Unidades},
                                  {QStringLiteral("f"), a / vnf * 100},
                                  {QStringLiteral("p"), ls[i].Produto}});
        }
    }
    tra->Commit();
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(Resultado(Banco))};
}

}  // namespace bench_conhecimento_transporte_impl

int main(int argc, char** argv) {
    using namespace bench_conhecimento_transporte_impl;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 9));
    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("conhecimentos.fdb"));
    if (!QFile::copy(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    QFile::setPermissions(banco, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Povoar(banco);
    TEstacaoBench estacao(pasta.path(), banco);
    const TConfigBench config;
    std::printf("bill of %d notes x %d lines, freight %.2f spread into cost\n\n", Notas, Linhas, TotalBill);
    const bool ok = Comparacao::Comparar("saving a freight bill with its cost share: the business object against "
                                         "bare writes",
                                         {"object", [&] { return RodarObjeto(banco); }},
                                         {"bare", [&] { return RodarBare(banco); }}, rodadas,
                                         "target >= 0.33: the object's save within 3x of the bare writes");
    return ok ? 0 : 1;
}
