// The service-invoice queries: the conditions of the model as a table over
// a few invoices taken from suppliers 30 (district CENTRO, SP) and 31
// (district CAMBUI, MG), one of them of 2025, and the screens' totals and
// way into the entry screens.
#include "../../qd_compras/tests/BancoCompras.h"

#include <dmConAvanNotasServicosModel.h>
#include <dmNotasServicosTomados.h>
#include <fmConAvanNotasServicos.h>
#include <fmLanNotasServicosTomados.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmImageLists.h>
#include <Math.h>
#include <frPeriodo.h>
#include <ztDBCtrls.h>
#include <uAppCoreValores.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

namespace tst_fmConAvanNotasServicos_impl {

class TConAvanNotasServicosTest : public TBancoCompras {
protected:
    TConAvanNotasServicosTest() {
        for (const char* p : {"LAN_NFS_TOMADO", "LAN_NFS_PREST", "CLIENTES"}) {
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
            Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, "
                                    "lgravar, lexcluir, lconsultar, limprimir) values (1, :p, 'T', 'T', 'T', 'T', "
                                    "'T', 'T') matching (acodusuario, acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        }
        Logar(1);
        FImagens = std::make_unique<TImageLists>();
        ImageLists = FImagens.get();
        NovoFornecedor(30, QStringLiteral("CONTABIL EXATA LTDA"),
                       {{QStringLiteral("abairro"), QStringLiteral("CENTRO")}, {QStringLiteral("auf"), QStringLiteral("SP")},
                        {QStringLiteral("acidade"), QStringLiteral("CAMPINAS")}});
        NovoFornecedor(31, QStringLiteral("REFRIGERACAO POLAR"),
                       {{QStringLiteral("abairro"), QStringLiteral("CAMBUI")}, {QStringLiteral("auf"), QStringLiteral("MG")},
                        {QStringLiteral("acidade"), QStringLiteral("POUSO ALEGRE")}});
        NovoCliente(20, QStringLiteral("MARIA DA SILVA"), {{QStringLiteral("abairro"), QStringLiteral("CAMBUI")}});
        Nota(1, 30, "00000123", "2026-12-10 09:00:00", "17.19", "ASSESSORIA CONTABIL", "PAGO", 950);
        Nota(2, 31, "00000124", "2026-12-10 23:59:59", "14.01", "CAIXA D'AGUA LIMPA", nullptr, 300);
        Nota(3, 31, "00000123", "2026-12-11 00:00:00", "14.01", "CONSERTO DA CAMARA FRIA", "PAGO EM PIX", 1200);
        Nota(4, 30, "00000007", "2025-06-01 10:00:00", "17.19", "ASSESSORIA CONTABIL", nullptr, 800);
        Executar(QStringLiteral("insert into notas_serv_prest (id, acodempresa, participante_id, documento, vr_total) "
                                "values (1, '1', 20, '00000101', 170)"));
        // Company 2's invoices of the same participants, days and texts: never
        // company 1's rows nor its sums.
        Executar(QStringLiteral("insert into notas_serv_tomado (id, acodempresa, participante_id, documento, dt_emissao, "
                                "cod_ativ_serv, descricao, observacoes, vr_total, vr_base_iss, vr_iss) values (9, '2', "
                                "31, '00000123', '2026-12-10 10:00:00', '14.01', 'CAIXA D''AGUA LIMPA', 'PAGO', 5000, "
                                "5000, 250)"));
        Executar(QStringLiteral("insert into notas_serv_prest (id, acodempresa, participante_id, documento, vr_total) "
                                "values (9, '2', 20, '00000101', 4000)"));
    }
    ~TConAvanNotasServicosTest() override {
        // The screens the test opened, the entry screens opened from a row included.
        QList<QPointer<QWidget>> telas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TForm*>(w)) telas << w;
        for (const QPointer<QWidget>& t : telas) delete t.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ImageLists = nullptr;
    }
    void Nota(int Id, int Fornecedor, const char* Documento, const char* Emissao, const char* Atividade,
              const char* Descricao, const char* Observacoes, int Total) {
        Executar(QStringLiteral("insert into notas_serv_tomado (id, acodempresa, participante_id, documento, dt_emissao, "
                                "cod_ativ_serv, descricao, observacoes, vr_total, vr_base_iss, vr_iss) values (:i, '1', "
                                ":f, :d, :e, :a, :s, :o, :t, :t, :t / 20)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("f"), Fornecedor},
                  {QStringLiteral("d"), QLatin1String(Documento)},
                  {QStringLiteral("e"), QLatin1String(Emissao)},
                  {QStringLiteral("a"), QLatin1String(Atividade)},
                  {QStringLiteral("s"), QString::fromUtf8(Descricao)},
                  {QStringLiteral("o"), Observacoes ? QVariant(QLatin1String(Observacoes)) : QVariant()},
                  {QStringLiteral("t"), Total}});
    }
    static QString Ids(TDataSet& D) {
        QStringList ids;
        for (D.First(); !D.Eof(); D.Next()) ids << D.FieldByName(QStringLiteral("ID")).AsString();
        ids.sort();
        return ids.join(u',');
    }
    static QString Erro(const std::function<void()>& Acao) {
        try {
            Acao();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    std::unique_ptr<TImageLists> FImagens;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_fmConAvanNotasServicos_impl

using namespace tst_fmConAvanNotasServicos_impl;

// Each filter alone, every typed text bound: the day's period covers it
// whole, a number is compared eight digits wide, a search text without a
// column adds nothing, and the district is the supplier's.
TEST_F(TConAvanNotasServicosTest, EachFilterNarrowsTheInvoicesTaken) {
    using M = TConAvanNotasServicosModel;
    const QVariant nulo;
    const struct {
        const char* Caso;
        bool Periodo;
        QVariant Participante;
        const char* Documento;
        int Campo;
        const char* Procura;
        QVariant Bairro, Cidade, UF;
        const char* Ids;
    } casos[] = {
        {"nothing", false, nulo, "", M::cpNenhum, "", nulo, nulo, nulo, "1,2,3,4"},
        {"day", true, nulo, "", M::cpNenhum, "", nulo, nulo, nulo, "1,2"},
        {"supplier", false, 31, "", M::cpNenhum, "", nulo, nulo, nulo, "2,3"},
        {"number", false, nulo, "123", M::cpNenhum, "", nulo, nulo, nulo, "1,3"},
        {"number padded", false, nulo, "00000123", M::cpNenhum, "", nulo, nulo, nulo, "1,3"},
        {"number quote", false, nulo, "1' or '1'='1", M::cpNenhum, "", nulo, nulo, nulo, ""},
        {"text alone", false, nulo, "", M::cpNenhum, "PAGO", nulo, nulo, nulo, "1,2,3,4"},
        {"remarks", false, nulo, "", M::cpObservacoes, "PAGO", nulo, nulo, nulo, "1,3"},
        {"activity", false, nulo, "", M::cpCodAtividade, "14.01", nulo, nulo, nulo, "2,3"},
        {"activity too long", false, nulo, "", M::cpCodAtividade, "14.01' or ''='' or cod_ativ_serv = '", nulo, nulo,
         nulo, ""},
        {"description", false, nulo, "", M::cpDescricao, "CAIXA D'AGUA", nulo, nulo, nulo, "2"},
        {"district", false, nulo, "", M::cpNenhum, "", QStringLiteral("CAMB"), nulo, nulo, "2,3"},
        {"city", false, nulo, "", M::cpNenhum, "", nulo, QStringLiteral("CAMP"), nulo, "1,4"},
        {"state", false, nulo, "", M::cpNenhum, "", nulo, nulo, QStringLiteral("MG"), "2,3"},
    };
    M m(M::tnTomados);
    m.Periodo = std::make_shared<TPeriodo>(QVariant::fromValue(EncodeDate(2026, 12, 10)), QVariant::fromValue(EncodeDate(2026, 12, 10)));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        m.FiltrarPorPeriodo = c.Periodo;
        m.Participante = c.Participante;
        m.Documento = QString::fromUtf8(c.Documento);
        m.CampoProcura = c.Campo;
        m.Procura = QString::fromUtf8(c.Procura);
        m.Bairro = c.Bairro;
        m.Cidade = c.Cidade;
        m.UF = c.UF;
        m.Pesquisar();
        EXPECT_EQ(Ids(m.GetDados()), QLatin1String(c.Ids));
        EXPECT_EQ(m.Quantidade, m.GetDados().RecordCount());
    }
}

// Two searches in a row: the totals are the second's alone; the invoices
// given are over the customers.
TEST_F(TConAvanNotasServicosTest, TheTotalsAreThoseOfTheLastSearch) {
    TConAvanNotasServicosModel m(TConAvanNotasServicosModel::tnTomados);
    m.Pesquisar();
    EXPECT_EQ(m.SomaTotal, Currency(3250));
    m.Participante = 31;
    m.Pesquisar();
    EXPECT_EQ(m.Quantidade, 2);
    EXPECT_EQ(m.SomaTotal, Currency(1500));
    EXPECT_EQ(m.SomaBaseISS, Currency(1500));
    EXPECT_EQ(m.SomaISS, Currency(75));

    TConAvanNotasServicosModel dados(TConAvanNotasServicosModel::tnPrestados);
    dados.Bairro = QStringLiteral("CAMBUI");
    dados.Pesquisar();
    EXPECT_EQ(dados.GetDados().FieldByName(QStringLiteral("ANOME")).AsString(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(dados.SomaTotal, Currency(170));
}

// The screen of services taken: the filters reach the model, the totals
// show under the grid, and a row opens its entry screen; an invoice that
// vanished since the search is reported.
TEST_F(TConAvanNotasServicosTest, TheScreenTotalsAndOpensTheRow) {
    auto* t = TForm::Create<TfrmConAvanNotasServTomado>();
    t->Show();
    t->fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
    t->fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    t->chkPeriodo->setChecked(true);
    FotografarWidget(*t, QStringLiteral("fmConAvanNotasServTomado_filtros"));
    t->btnPesquisarClick();
    // Under their columns the search's totals, as summed here over December's notes.
    const fb::Row soma = Consultar(QStringLiteral("select count(*), cast(sum(vr_total) as double precision), "
                                                  "cast(sum(vr_base_iss) as double precision), "
                                                  "cast(sum(vr_iss) as double precision) "
                                                  "from notas_serv_tomado where acodempresa = '1' and "
                                                  "dt_emissao >= '2026-12-01' and "
                                                  "dt_emissao < '2027-01-01'"))[0];
    TColumns& cols = t->dbgResultados->Columns();
    const auto rodape = [&](const char* Campo) {
        return t->dbgResultados->TextoRodape(cols[cols.IndexOf(QLatin1String(Campo))]);
    };
    EXPECT_EQ(rodape("ID"), QStringLiteral("%1").arg(soma[0].toInt(), 5, 10, QLatin1Char('0')));
    EXPECT_EQ(rodape("VR_TOTAL"), FormatFloat(QStringLiteral("###,###,##0.00"), soma[1].toDouble()));
    EXPECT_EQ(rodape("VR_BASE_ISS"), FormatFloat(QStringLiteral("###,###,##0.00"), soma[2].toDouble()));
    EXPECT_EQ(rodape("VR_ISS"), FormatFloat(QStringLiteral("###,###,##0.00"), soma[3].toDouble()));
    EXPECT_EQ(rodape("VR_ISS"), QStringLiteral("122,50"));
    TDataSet& d = t->Model().GetDados();
    EXPECT_EQ(d.FieldByName(QStringLiteral("VR_TOTAL")).DisplayText().isEmpty(), false);
    FotografarWidget(*t, QStringLiteral("fmConAvanNotasServTomado_resultados"));
    ASSERT_TRUE(d.Locate(QStringLiteral("ID"), 3));
    t->AbrirLinha();
    QPointer<TfrmLanNotasServicosTomados> lancamento;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<TfrmLanNotasServicosTomados*>(w)) lancamento = l;
    ASSERT_NE(lancamento, nullptr);
    EXPECT_EQ(lancamento->NotasTomados().GetDataSet().FieldByName(QStringLiteral("ID")).AsInteger(), 3);
    delete lancamento.data();
    Executar(QStringLiteral("delete from notas_serv_tomado where id = 3"));
    EXPECT_EQ(Erro([&] { t->AbrirLinha(); }),
              QString::fromUtf8("Não foi possível carregar o registro, o registro não foi localizado"));
}
