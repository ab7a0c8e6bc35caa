// The goals, holidays and net revenue screens on the demo database, opened
// by the hub's actions as user 0 opens them: the demo goals of the sellers
// and the mechanic (this year and the last) and a year of sales.
#include "HubDemo.h"

#include "../../qd_telas_base/tests/RelatoriosPrevistos.h"

#include <Chart.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Math.h>
#include <QdFotos.h>
#include <QuickRpt.h>
#include <SysUtils.h>
#include <TeEngine.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmCustomMetas.h>
#include <dmFeriados.h>
#include <dmMetasVenda.h>
#include <fmCadFeriados.h>
#include <fmCadMetasVenda.h>
#include <fmCadMetasVendasMecanicos.h>
#include <fmConVolVendasMecanicos.h>
#include <fmDlgParamRelEvolRecLiqVendas.h>
#include <frPlanResultados.h>
#include <repEvolucaoReceitaLiqVendas.h>
#include <repListagemFeriados.h>
#include <uAppCoreExcecoes.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_uTelasMetas_impl {

// A query of one participant per row: its text and the twelve months.
IConsultaPtr Participantes(const QList<QPair<const char*, QList<double>>>& Linhas) {
    QStringList selects;
    for (const auto& l : Linhas) {
        QString s = QStringLiteral("select cast('%1' as varchar(50)) descricao").arg(QLatin1String(l.first));
        for (int m = 1; m <= 12; ++m)
            s += QStringLiteral(", cast(%1 as double precision) m_%2")
                     .arg(m <= l.second.size() ? l.second[m - 1] : 0.0, 0, 'f', 5)
                     .arg(m, 2, 10, QLatin1Char('0'));
        selects << s + QStringLiteral(" from rdb$database");
    }
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(selects.join(QStringLiteral(" union all ")));
    q->Open();
    return q;
}

int AnoAtual() {
    Word a, m, d;
    DecodeDate(Date(), a, m, d);
    return a;
}

class TTelasMetasTest : public THubDemo {
protected:
    ~TTelasMetasTest() override {
        for (const QPointer<TForm>& f : FAbertas) delete f.data();
    }
    template <class T>
    T* Abrir(const char* Acao, const char* Nome) {
        EXPECT_TRUE(MainFormController->Acao(QString::fromLatin1(Acao))->Execute());
        auto* f = Aberta<T>(Nome);
        if (!f) {
            ADD_FAILURE() << Nome << " not opened by " << Acao;
            return nullptr;
        }
        FAbertas << f;
        f->show();
        EXPECT_TRUE(QdTeste::Ativar(f));
        return f;
    }
    static void Acionar(TAction* Acao, TfrmToolBarForm& F) {
        F.AtualizarAcoes();
        Acao->Execute();
    }
    double Numero(const QString& Sql, const fb::ParamValues& Params = {}) {
        const auto linhas = Consultar(Sql, Params);
        return linhas.isEmpty() ? 0 : linhas[0][0].toDouble();
    }
    QString Valor(const QString& Sql, const fb::ParamValues& Params = {}) {
        const auto linhas = Consultar(Sql, Params);
        return linhas.isEmpty() ? QStringLiteral("<none>") : VarToStr(linhas[0][0]).trimmed();
    }
    // Types Texto over what the edit holds and leaves it for Proximo.
    static void Digitar(QLineEdit* Edit, const QString& Texto, QWidget* Proximo) {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClicks(Edit, Texto);
        Proximo->setFocus();
    }
    // Types the year and the key of a goal screen and leaves the key.
    static void Chave(TfrmCustomCadMetas& F, int Ano, int Codigo) {
        F.edtAno->SetText(QString::number(Ano));
        F.edtCodigo->setFocus();
        F.edtCodigo->SetText(QString::number(Codigo));
        F.edtMes[0]->setFocus();
        F.edtCodigoExit();
    }

    QList<QPointer<TForm>> FAbertas;
    QdTeste::TModalRoteirizado Modais;
};

}  // namespace tst_uTelasMetas_impl

using namespace tst_uTelasMetas_impl;

// A holiday typed on a weekday and one on a Saturday are saved with their
// date; due dates then move as the business-day rule says: past the weekday
// holiday, and past the weekend whatever the Saturday holds.
TEST_F(TTelasMetasTest, HolidaysSavedFromTheRegistryMoveDueDates) {
    auto* f = Abrir<TfrmCadFeriados>("actAbrirCadFeriados", "frmCadFeriados");
    ASSERT_TRUE(f);
    const struct {
        const char* Data;
        const char* Nome;
    } feriados[] = {{"10/06/2026", "FERIADO MUNICIPAL"}, {"13/06/2026", "ANIVERSARIO DA CIDADE"}};
    for (const auto& c : feriados) {
        SCOPED_TRACE(c.Data);
        Acionar(f->actDataSetInsert, *f);
        EXPECT_TRUE(f->edtCodigo->isEnabled());
        f->edtCodigo->SetText(QString::fromLatin1(c.Data));
        f->Feriados()->GetDataSet().FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(QString::fromLatin1(c.Nome));
        Acionar(f->actDataSetPost, *f);
        ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(f->edtCodigo->Text(), QString::fromLatin1(c.Data));
    }
    EXPECT_EQ(Linhas(QStringLiteral("select adescricao, acodempresa, peso_dia from feriados where data between "
                                    "'2026-06-10' and '2026-06-13' order by data")),
              QStringLiteral("FERIADO MUNICIPAL:1:0;ANIVERSARIO DA CIDADE:1:0"));
    FotografarWidget(*f, QStringLiteral("demo_CadFeriados"));

    TFeriados::InicializarCache();  // holidays count from the next load on
    const struct {
        TDateTime Base, Esperado;
    } vencimentos[] = {
        {EncodeDate(2026, 6, 9), EncodeDate(2026, 6, 11)},   // Tuesday: Wednesday is the new holiday
        {EncodeDate(2026, 6, 12), EncodeDate(2026, 6, 15)},  // Friday: the Saturday holiday changes nothing
        {EncodeDate(2026, 6, 8), EncodeDate(2026, 6, 9)},    // Monday: Tuesday is worked
    };
    for (const auto& v : vencimentos) {
        SCOPED_TRACE(DateToStr(v.Base).toStdString());
        EXPECT_EQ(DateToStr(TFeriados::ProximoDiaUtil(v.Base)), DateToStr(v.Esperado));
    }
}

// What the registry refuses keeps what was typed: a blank name, a weight
// outside 0..1 and a date nobody registered, each with its message.
TEST_F(TTelasMetasTest, HolidayRegistryRefusesBadInputKeepingTheRow) {
    auto* f = Abrir<TfrmCadFeriados>("actAbrirCadFeriados", "frmCadFeriados");
    ASSERT_TRUE(f);
    Acionar(f->actDataSetInsert, *f);
    f->edtCodigo->SetText(QStringLiteral("24/06/2026"));
    Acionar(f->actDataSetPost, *f);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Descrição inválida"));
    TDataSet& d = f->Feriados()->GetDataSet();
    d.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(QStringLiteral("SAO JOAO"));
    Digitar(f->edtPesoDia, QStringLiteral("1,5"), f->edtDescricao);
    EXPECT_EQ(Caixas.Ultima().Texto,
              QString::fromUtf8("Valor fora da faixa para o campo (Peso/Dia). Faixa de valores válidos: Entre 0 e 1"));
    EXPECT_EQ(d.State(), dsInsert);
    EXPECT_EQ(d.FieldByName(QStringLiteral("ADESCRICAO")).AsString(), QStringLiteral("SAO JOAO"));
    Digitar(f->edtPesoDia, QStringLiteral("0,5"), f->edtDescricao);
    Acionar(f->actDataSetPost, *f);
    EXPECT_EQ(Valor(QStringLiteral("select cast(peso_dia * 10 as integer) from feriados where data = '2026-06-24'")),
              QStringLiteral("5"));

    // Leaving the date looks it up: one nobody registered is refused.
    const auto sair = [f](const char* Data) {
        f->edtCodigo->setFocus();
        f->edtCodigo->SetText(QString::fromLatin1(Data));
        f->edtDescricao->setFocus();
    };
    Caixas.Limpar();
    sair("25/06/2026");
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Registro não encontrado"));
    sair("21/04/2026");
    EXPECT_EQ(d.FieldByName(QStringLiteral("ADESCRICAO")).AsString(), QStringLiteral("TIRADENTES"));
}

// The listing of the demo year holds every holiday of the year, both ends
// included, as many as a plain count finds.
TEST_F(TTelasMetasTest, HolidayListingOfTheDemoYear) {
    const QList<QdRelatorios::TPrevisto> p =
        QdRelatorios::Previstos(Pasta.Caminho(), QStringLiteral("demo_ListagemFeriados"), [] {
            TqrListagemFeriados::Executar(std::make_shared<TPeriodo>(QVariant::fromValue(EncodeDate(2026, 1, 1)),
                                                                     QVariant::fromValue(EncodeDate(2026, 12, 25))),
                                          QVariant());
        });
    ASSERT_EQ(p.size(), 1);
    const QStringList linhas = QdRelatorios::Bandas(p[0].Preparado, QStringLiteral("qrbDetail"));
    EXPECT_EQ(QString::number(linhas.size()),
              Valor(QStringLiteral("select count(*) from feriados where data between '2026-01-01' and '2026-12-25'")));
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_TRUE(linhas.first().startsWith(QStringLiteral("01/01/2026"))) << linhas.first().toStdString();
    EXPECT_TRUE(linhas.last().startsWith(QStringLiteral("25/12/2026"))) << linhas.last().toStdString();
}

// Seller 1's goal of this year loads with its totals; a change is saved;
// a second goal for the same seller and year is refused before anything is
// written, and a negative month is refused keeping the row.
TEST_F(TTelasMetasTest, SalesGoalsLoadSaveAndRefuseDuplicates) {
    auto* f = Abrir<TfrmCadMetasVenda>("actAbrirCadMetasVenda", "frmCadMetasVenda");
    ASSERT_TRUE(f);
    Chave(*f, AnoAtual(), 1);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("CARLOS ALBERTO DE SOUZA"));
    EXPECT_EQ(f->edtTrimestre[0]->text(), QStringLiteral("66.000,00"));
    EXPECT_EQ(f->edtTotalAno->text(), QStringLiteral("277.200,00"));
    FotografarWidget(*f, QStringLiteral("demo_CadMetasVenda"));

    TDataSet& d = f->MetasVenda()->GetDataSet();
    d.Edit();
    d.FieldByName(QStringLiteral("MES_01")).SetAsCurrency(Currency(2000));
    EXPECT_EQ(f->edtTrimestre[0]->text(), QStringLiteral("46.000,00"));
    Acionar(f->actDataSetPost, *f);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro Gravado com Sucesso!"));
    const fb::ParamValues ano{{QStringLiteral("ano"), AnoAtual()}};
    EXPECT_EQ(Valor(QStringLiteral("select mes_01 from metas_venda where ano = :ano and acodvendedor = 1 and "
                                   "acodempresa = '1'"),
                    ano),
              QStringLiteral("2000"));

    Acionar(f->actDataSetInsert, *f);
    Chave(*f, AnoAtual(), 1);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Meta já cadastrada"));
    Acionar(f->actDataSetPost, *f);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("A meta para este vendedor neste ano já foi criada"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from metas_venda where ano = :ano and acodvendedor = 1"), ano),
              QStringLiteral("1"));

    // Next year's goal of seller 1503 is new: a negative month is refused
    // and the row stays as typed until it is saved.
    Caixas.Limpar();
    f->edtAno->SetText(QString::number(AnoAtual() + 1));
    f->edtCodigo->SetText(QStringLiteral("1503"));
    try {
        d.FieldByName(QStringLiteral("MES_02")).SetAsCurrency(Currency(-1));
        ADD_FAILURE() << "a negative month was taken";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Não são permitidos números negativos neste campo: (MES_02)"));
    }
    EXPECT_EQ(d.State(), dsInsert);
    Digitar(f->edtMes[1], QStringLiteral("700"), f->edtMes[2]);
    Acionar(f->actDataSetPost, *f);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro Gravado com Sucesso!"));
    EXPECT_EQ(Linhas(QStringLiteral("select acodempresa, mes_01, mes_02 from metas_venda where ano = :ano and "
                                    "acodvendedor = 1503"),
                     {{QStringLiteral("ano"), AnoAtual() + 1}}),
              QStringLiteral("1:0:700"));
}

// A user without the change right on the goals may look a goal up but not
// save it: "Acesso negado", and the row keeps what was typed.
TEST_F(TTelasMetasTest, SalesGoalsNeedTheChangeRight) {
    auto* f = Abrir<TfrmCadMetasVenda>("actAbrirCadMetasVenda", "frmCadMetasVenda");
    ASSERT_TRUE(f);
    Chave(*f, AnoAtual(), 5);
    TDataSet& d = f->MetasVenda()->GetDataSet();
    d.Edit();
    d.FieldByName(QStringLiteral("MES_03")).SetAsCurrency(Currency(10));
    IPermissaoPtr direito = UsuarioLogado->Permissoes().Localizar(QStringLiteral("CAD_METAS_VENDA"));
    ASSERT_TRUE(direito);
    const int antes = direito->GetDireitos();
    direito->SetDireitos(TPermissao::BitAcessar() | TPermissao::BitConsultar());
    Acionar(f->actDataSetPost, *f);
    direito->SetDireitos(antes);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Acesso negado"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("MES_03")).AsCurrency(), Currency(10));
    EXPECT_EQ(Valor(QStringLiteral("select mes_03 from metas_venda where ano = :ano and acodvendedor = 5 and "
                                   "acodempresa = '1'"),
                    {{QStringLiteral("ano"), AnoAtual()}}),
              QStringLiteral("20000"));
}

// The mechanic's goal loads with products and services apart; years before
// 2018 are refused; a new goal saved without touching the months stores
// twenty-four zeros.
TEST_F(TTelasMetasTest, MechanicsGoalsLoadAndSave) {
    auto* f = Abrir<TfrmCadMetasVendaMecanicos>("actAbrirCadMetasVendaMecanicos", "frmCadMetasVendaMecanicos");
    ASSERT_TRUE(f);
    Chave(*f, AnoAtual(), 1);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtTrimestre[1]->text(), QStringLiteral("7.500,00"));
    EXPECT_EQ(f->edtTrimestre2[3]->text(), QStringLiteral("1.650,00"));
    EXPECT_EQ(f->edtVrProdutosAnual->text(), QStringLiteral("31.500,00"));
    EXPECT_EQ(f->edtVrServicosAnual->text(), QStringLiteral("6.300,00"));
    FotografarWidget(*f, QStringLiteral("demo_CadMetasVendaMecanicos"));

    const struct {
        int Ano;
        bool Aceito;
    } anos[] = {{2017, false}, {2018, true}, {2100, true}, {2101, false}};
    for (const auto& a : anos) {
        SCOPED_TRACE(a.Ano);
        Caixas.Limpar();
        f->edtAno->SetText(QString::number(a.Ano));
        f->edtAnoExit();
        EXPECT_EQ(Caixas.Caixas().isEmpty(), a.Aceito);
        if (!a.Aceito) { EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Ano Inválido")); }
    }

    Caixas.Limpar();
    Acionar(f->actDataSetInsert, *f);
    Chave(*f, 2019, 1);
    Acionar(f->actDataSetPost, *f);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro Gravado com Sucesso!"));
    QStringList colunas;
    for (const char* familia : {"PRODUTOS", "SERVICOS"})
        for (int m = 1; m <= 12; ++m) colunas << TCustomMetas::CampoMes(m, QLatin1String(familia));
    EXPECT_EQ(Valor(QStringLiteral("select %1 from metas_venda_mecanicos where ano = 2019 and acodmecanico = 1")
                        .arg(colunas.join(u'+'))),
              QStringLiteral("0"));
}

// The dialog refuses a reversed span, more than ten years and a seller the
// registry lacks, each in an error box, and runs nothing then.
TEST_F(TTelasMetasTest, RevenueEvolutionDialogRefusesBadInput) {
    TFormPtr<TfrmDlgParamRelEvolRecLiqVendas> dlg(TForm::Create<TfrmDlgParamRelEvolRecLiqVendas>());
    int execucoes = 0;
    QVariant parametros;
    IPeriodoPtr periodo;
    dlg->DefinirExecutor([&](IPeriodoPtr P, const QVariant& V) {
        ++execucoes;
        periodo = P;
        parametros = V;
    });
    const struct {
        const char* Ini;
        const char* Fin;
        const char* Vendedor;
        const char* Erro;
    } casos[] = {
        {"2026", "2025", "0", "Ano inicial não pode ser posterior ao ano final"},
        {"2016", "2026", "0", "O período não pode ser superior a 10 anos"},
        {"2026", "2026", "99999", "Informe um vendedor válido e tente novamente"},
        {"2017", "2026", "1", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Ini);
        Caixas.Limpar();
        dlg->edtAnoIni->SetText(QString::fromLatin1(c.Ini));
        dlg->edtAnoFin->SetText(QString::fromLatin1(c.Fin));
        dlg->edtCodVendedor->SetText(QString::fromLatin1(c.Vendedor));
        dlg->Executar();
        if (c.Erro) {
            EXPECT_EQ(Caixas.Ultima(),
                      (QdTeste::TCaixa{QString::fromUtf8(c.Erro), QStringLiteral("Erro"), MB_OK | MB_ICONERROR}));
            EXPECT_EQ(execucoes, 0);
        }
    }
    ASSERT_EQ(execucoes, 1);
    EXPECT_EQ(DateToStr(VarToDateTime(periodo->GetDataInicial())), QStringLiteral("01/01/2017"));
    EXPECT_EQ(DateTimeToStr(VarToDateTime(periodo->GetDataFinal())), QStringLiteral("31/12/2026 23:59:59"));
    // Only a checked box filters.
    EXPECT_EQ(parametros.toList(), QVariantList{QVariant()});
    dlg->chkVendedor->setChecked(true);
    dlg->Executar();
    EXPECT_EQ(parametros.toList(), QVariantList{QVariant(1)});
}

// The report from its action on the demo year and the one before: each
// line's months are the company's net sales of a plain query, in
// thousands; the bars are those months from the first with sales on, and
// the two lines end at the running revenue and the running goals.
TEST_F(TTelasMetasTest, RevenueEvolutionChartsEqualTheTable) {
    const int ano = AnoAtual();
    QList<TChartDescription> graficos;
    QStringList linhas;
    QRSetPreviewInterface([&](TQuickRep& R, bool) {
        const TQRPreparedReport p = R.Prepare();
        const QString pdf = Pasta.Arquivo(QStringLiteral("evolucao.pdf"));
        p.ExportToPdf(pdf);
        if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
            p.ExportToPng(fotos + QStringLiteral("/demo_EvolucaoReceitaLiqVendas.png"), 0);
        linhas = QdRelatorios::Bandas(p, QStringLiteral("qrbDetail"));
        for (const TQRPreparedPage& pg : p.Pages)
            for (const TQRBandInstance& b : pg.Bands)
                for (const TQRPrimitive& i : b.Items)
                    if (i.Kind == TQRPrimitiveKind::Chart) graficos << *i.Chart;
    });
    Modais.Esperar([&](TForm& Dialogo) {
        auto& d = dynamic_cast<TfrmDlgParamRelEvolRecLiqVendas&>(Dialogo);
        FotografarWidget(d, QStringLiteral("demo_DlgParamRelEvolRecLiqVendas"));
        d.edtAnoIni->SetText(QString::number(ano - 1));
        d.Executar();
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelEvolucaoReceitaLiqVendas"))->Execute());
    QRSetPreviewInterface(nullptr);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(graficos.size(), 2);

    // The plain query: the company's sales, month by month.
    const auto vendas = Consultar(
        QStringLiteral(
            "select extract(year from n.dvenda), extract(month from n.dvenda), "
            "cast(sum(n.valor_contabil - coalesce(n.valor_ipi, 0) - coalesce(n.vr_icms_subst, 0)) as double precision) "
            "from notas n join tipos_nota tn on tn.id = n.tipo_nota_id "
            "where n.acodempresa = '1' and n.astatus in ('E','T') and tn.atipo = '01' "
            "and extract(year from n.dvenda) between :a and :b group by 1, 2 order by 1, 2"),
        {{QStringLiteral("a"), ano - 1}, {QStringLiteral("b"), ano}});
    ASSERT_FALSE(vendas.isEmpty());
    QMap<int, QMap<int, double>> porAno;
    for (const fb::Row& v : vendas) porAno[v[0].toInt()][v[1].toInt()] = v[2].toDouble() / 1000;
    ASSERT_EQ(linhas.size(), 2) << linhas.join(u'\n').toStdString();

    QList<double> barras;
    double total = 0;
    // The first year printed (the goals give it a line) starts at its first
    // month with sales, December when none of January to November sold.
    int primeiroMes = 12;
    for (int m = 1; m <= 11; ++m)
        if (porAno.value(ano - 1).value(m) != 0) {
            primeiroMes = m;
            break;
        }
    for (int a = ano - 1; a <= ano; ++a)
        for (int m = 1; m <= 12; ++m) {
            const double v = porAno.value(a).value(m);
            total += v;
            if (a > ano - 1 || m >= primeiroMes) barras << v;
        }
    QList<double> desenhadas = QdRelatorios::Valores(graficos[0].Series[0]);
    ASSERT_EQ(desenhadas.size(), barras.size());
    for (int i = 0; i < barras.size(); ++i) EXPECT_NEAR(desenhadas[i], barras[i], 0.0001) << i;
    // Each year's line: the year, the twelve months as the table prints
    // them, the total and the running total; the last running total is the
    // last point of the "Volume" line.
    const QStringList ultima = linhas.last().split(u'|');
    ASSERT_EQ(ultima.size(), 15);
    EXPECT_EQ(ultima[0], QString::number(ano));
    EXPECT_EQ(ultima[14], FormatFloat(QStringLiteral(",0.0"), total));
    EXPECT_NEAR(graficos[1].Series[0].Points.back().Value, total, 0.005);
    const double metas =
        Numero(QStringLiteral("select cast(sum(mes_01 + mes_02 + mes_03 + mes_04 + mes_05 + mes_06 + mes_07 + "
                              "mes_08 + mes_09 + mes_10 + mes_11 + mes_12) as double precision) from metas_venda where "
                              "acodempresa = '1' and ano "
                              "between :a and :b"),
               {{QStringLiteral("a"), ano - 1}, {QStringLiteral("b"), ano}}) /
        1000;
    // The goals of the months before the first sale are not drawn.
    double antes = 0;
    for (int m = 1; m < primeiroMes; ++m)
        antes += Numero(QStringLiteral("select cast(sum(mes_%1) as double precision) from metas_venda where "
                                       "acodempresa = '1' and ano = :a")
                            .arg(m, 2, 10, QLatin1Char('0')),
                        {{QStringLiteral("a"), ano - 1}}) /
                 1000;
    EXPECT_NEAR(graficos[1].Series[1].Points.back().Value, metas - antes, 0.005);
}

// The frame's percentages: a month planned at 10 000 with 12 500 sold
// reads "125,00%"; a plan within 0,0001 of zero reads "0,00%" whatever was
// sold; a realized row differing only in case joins its planned row, and
// one the plan lacks gets a row of its own; the TOTAL row sums them and
// holds the whole year's share.
TEST_F(TTelasMetasTest, ResultsFrameComputesTheAchievedPercentages) {
    TfmePlanResultados f;
    f.IniciarAtualizacao();
    f.Limpar();
    f.CarregarPlanejado(*Participantes({{"001-JOSE", {10000, 0.00005, 300, 300}}}));
    f.CarregarRealizado(*Participantes({{"001-jose", {12500, 500, 100, 200}}, {"002-ANA", {0, 0, 400}}}));
    f.AdicionarTotal();
    f.FinalizarAtualizacao();
    TClientDataSet& d = f.ClientDataSet1;
    ASSERT_EQ(d.RecordCount(), 3);
    const auto texto = [&d](const QString& Campo) { return d.FieldByName(Campo).DisplayText(); };
    ASSERT_TRUE(f.Localizar(QStringLiteral("001-JOSE")));
    const struct {
        const char* Campo;
        const char* Texto;
    } casos[] = {
        {"m_01.percentual", "125,00%"},    {"m_02.percentual", "0,00%"},
        {"m_03.percentual", "33,33%"},     {"trim_01.realizado", "13.100,00"},
        {"trim_01.percentual", "127,18%"}, {"total.realizado", "13.300,00"},
        {"total.perc_total", "97,08%"},    {"media", "1.108,33"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        EXPECT_EQ(texto(QLatin1String(c.Campo)), QString::fromUtf8(c.Texto));
    }
    ASSERT_TRUE(f.Localizar(QStringLiteral("002-ana")));
    EXPECT_EQ(texto(QStringLiteral("m_03.percentual")), QStringLiteral("0,00%"));
    EXPECT_EQ(texto(QStringLiteral("m_03.realizado")), QStringLiteral("400,00"));
    ASSERT_TRUE(f.Localizar(QStringLiteral("TOTAL")));
    EXPECT_EQ(texto(QStringLiteral("m_01.planejado")), QStringLiteral("10.000,00"));
    EXPECT_EQ(texto(QStringLiteral("total.realizado")), QStringLiteral("13.700,00"));
    EXPECT_EQ(texto(QStringLiteral("total.perc_total")), QStringLiteral("100,00%"));
    // The charts of the selected row: the moving average begins at March;
    // the pie leaves the TOTAL row out and gathers shares below 8 %.
    ASSERT_TRUE(f.Localizar(QStringLiteral("001-JOSE")));
    const TChartDescription& evolucao = f.chrEvolucaoNoAno->Description();
    ASSERT_EQ(evolucao.Series.size(), 3u);
    EXPECT_NEAR(evolucao.Series[1].Points[2].Value, (12500 + 500 + 100) / 3.0, 0.0001);
    EXPECT_NEAR(f.chrAcumulado->Description().Series[0].Points.back().Value, 13300, 0.0001);
    const TChartSeries& pizza = f.chrDesempenhoEquipe->Description().Series[0];
    ASSERT_EQ(pizza.Points.size(), 2u);
    EXPECT_EQ(pizza.Points[0].Label, QStringLiteral("001-Jose"));
    EXPECT_EQ(pizza.Points[1].Label, QStringLiteral("Outros"));
    FotografarWidget(f, QStringLiteral("frPlanResultados"));
}

// The mechanics' volume from its action for the demo year: the mechanic
// with a goal and the TOTAL row in every frame, the realized merchandise
// equal to a plain query of the items he took part in; a quarter hidden
// hides its months in all three frames; the layout comes back next time.
TEST_F(TTelasMetasTest, MechanicsSalesVolumeFromTheAction) {
    auto* f = Abrir<TfrmConVolVendasMecanicos>("actAbrirConVolVendasMecanicos", "frmConVolVendasMecanicos");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->edtAno->value(), AnoAtual());
    f->btnConsultar->click();
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    TClientDataSet& merc = f->fmePlanResultadosMercadorias->ClientDataSet1;
    ASSERT_EQ(merc.RecordCount(), 2);
    merc.First();
    EXPECT_EQ(merc.FieldByName(QStringLiteral("participante")).AsString(),
              QString::fromUtf8("001-JOSÉ APARECIDO DA SILVA"));
    const double vendido =
        Numero(QStringLiteral("select cast(sum(i.vr_liq - coalesce(i.vr_ipi, 0) - coalesce(i.vr_icms_st, 0)) as double "
                              "precision) from notas n join notas_items i on "
                              "i.nota_id = n.id join produtos p on p.acodproduto = i.acodproduto and p.acodempresa = "
                              "n.acodempresa join tipos_nota tn on tn.id = n.tipo_nota_id where i.mecanico_id = 1 "
                              "and n.acodempresa = '1' and i.astatus = 'E' and n.tipo = 'S' and tn.atipo in "
                              "('01','08') and not p.tipoproduto in ('2','3') and extract(year from n.dvenda) = :a"),
               {{QStringLiteral("a"), AnoAtual()}});
    ASSERT_GT(vendido, 0);
    EXPECT_NEAR(merc.FieldByName(QStringLiteral("total.realizado")).AsFloat(), vendido, 0.005);
    EXPECT_EQ(f->fmePlanResultadosServicos->ClientDataSet1.RecordCount(), 2);
    EXPECT_EQ(f->fmePlanResultadosServicosAba2->ClientDataSet1.RecordCount(), 2);
    FotografarWidget(*f, QStringLiteral("demo_ConVolVendasMecanicos"));

    f->chkTrimestre[1]->setChecked(false);
    for (TfmePlanResultados* frame :
         {f->fmePlanResultadosMercadorias, f->fmePlanResultadosServicos, f->fmePlanResultadosServicosAba2})
        for (int i = 0; i < frame->DBGrid1->Columns().Count(); ++i) {
            TColumn& c = frame->DBGrid1->Columns()[i];
            const QString campo = c.FieldName();
            const bool segundo = campo.startsWith(QStringLiteral("m_04")) || campo.startsWith(QStringLiteral("m_05")) ||
                                 campo.startsWith(QStringLiteral("m_06")) ||
                                 campo.startsWith(QStringLiteral("trim_02"));
            EXPECT_EQ(c.Visible(), !segundo) << campo.toStdString();
        }
    f->rbVertical->setChecked(true);
    EXPECT_FALSE(f->pnlServicosAba1->isVisible());
    QPointer<TfrmConVolVendasMecanicos> primeira(f);
    f->Close();  // the layout is written as it closes
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete primeira.data();
    auto* g = Abrir<TfrmConVolVendasMecanicos>("actAbrirConVolVendasMecanicos", "frmConVolVendasMecanicos");
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->rbVertical->isChecked());
    EXPECT_FALSE(g->chkTrimestre[1]->isChecked());
}
