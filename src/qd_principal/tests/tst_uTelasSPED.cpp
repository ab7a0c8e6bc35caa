// The EFD ICMS/IPI export from the hub on the demo database: its action opens
// the dialog, whose file for the demo month passes the structural check; a
// run that fails in block C leaves no file and tells why in the dialog and in
// "sped.qdlog".
#include "../../qd_fiscal/tests_sem_tela/VerificadorSPED.h"
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <MessageHook.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <SysUtils.h>
#include <dm1_ger.h>
#include <dmEmpresas.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgGerarSPED_SINTEGRA.h>
#include <uEmpresaAtual.h>
#include <uGeradorSPED.h>
#include <frPeriodo.h>
#include <ztButton.h>
#include <ztCheckBox.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tst_uTelasSPED_impl {

// A re-check of the file's content from the layout, apart from the
// generator: each key with its modulo 11 digit, each analytic record with
// its CST and CFOP, each regular C100 adding up to its C190, and E110
// adding up to the tax of the analytic records of the whole file.
qint64 Centavos(const QString& Valor) { return qRound64(QString(Valor).replace(u',', u'.').toDouble() * 100); }
bool ChaveConfere(const QString& Chave) {
    if (Chave.size() != 44 || !QRegularExpression(QStringLiteral("^\\d{44}$")).match(Chave).hasMatch())
        return false;
    int soma = 0;
    for (int i = 0; i < 43; ++i)
        soma += Chave.at(42 - i).digitValue() * (2 + i % 8);
    const int dv = soma % 11 < 2 ? 0 : 11 - soma % 11;
    return Chave.at(43).digitValue() == dv;
}
QStringList ConferirConteudo(const QStringList& Linhas) {
    QStringList faltas;
    QString nota;
    qint64 vlDoc = 0, somaOpr = 0, debitos = 0, creditos = 0;
    int analiticos = -1;
    auto fecharNota = [&] {
        if (analiticos == 0)
            faltas << nota + QStringLiteral(": no C190");
        else if (analiticos > 0 && vlDoc != somaOpr)
            faltas << nota + QStringLiteral(": VL_DOC %1 against C190 %2").arg(vlDoc).arg(somaOpr);
        analiticos = -1;
    };
    for (const QString& l : Linhas) {
        const QString reg = l.section(u'|', 1, 1);
        auto campo = [&](int n) { return l.section(u'|', n, n); };
        if (reg == u"C100" || !reg.startsWith(u'C') || reg == u"C800")
            fecharNota();
        if (reg == u"C100") {
            nota = l;
            if ((campo(5) == u"55" || campo(5) == u"65") && campo(6) != u"05" && !ChaveConfere(campo(9)))
                faltas << l + QStringLiteral(": key");
            if (QStringList{"00", "01", "06", "07", "08"}.contains(campo(6))) {
                analiticos = 0;
                vlDoc = Centavos(campo(12));
                somaOpr = 0;
            }
        } else if (reg == u"C800" && !ChaveConfere(campo(11))) {
            faltas << l + QStringLiteral(": key");
        }
        if (QStringList{"C190", "C320", "C390", "C490", "C850", "C890", "D190"}.contains(reg)) {
            if (campo(2).size() != 3 || !QRegularExpression(QStringLiteral("^\\d{4}$")).match(campo(3)).hasMatch())
                faltas << l + QStringLiteral(": CST/CFOP");
            (campo(3) < u"4" ? creditos : debitos) += Centavos(campo(7));
            if (reg == u"C190" && analiticos >= 0) {
                ++analiticos;
                somaOpr += Centavos(campo(5));
            }
        }
        if (reg == u"E110") {
            const qint64 anterior = Centavos(campo(10));
            const qint64 saldo = debitos - creditos - anterior;
            if (Centavos(campo(2)) != debitos || Centavos(campo(6)) != creditos ||
                Centavos(campo(11)) != qMax<qint64>(saldo, 0) || Centavos(campo(13)) != qMax<qint64>(saldo, 0) ||
                Centavos(campo(14)) != qMax<qint64>(-saldo, 0))
                faltas << l + QStringLiteral(": debits %1, credits %2").arg(debitos).arg(creditos);
        }
    }
    return faltas;
}

class TTelasSPEDTest : public TEstacaoDemo {
protected:
    TTelasSPEDTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasSPEDTest() override { FDm.reset(); }

    // The dialog set for December 2026 with every kind of document and the
    // most recent inventory, if the company has one; Depois runs after the first OK.
    // Pendencias, when given, sees the pre-flight findings and the file is
    // written anyway, as a user who presses "Gerar mesmo assim".
    void Rodar(const std::function<void(TfrmDlgGerarSPED_SINTEGRA&)>& Depois,
               const std::function<void(TForm&)>& Pendencias = nullptr) {
        Modais.Esperar([&](TForm& F) {
            auto& f = dynamic_cast<TfrmDlgGerarSPED_SINTEGRA&>(F);
            f.edtPasta->SetText(Saida.Caminho());
            f.fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
            f.fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
            for (TztCheckBox* c : {f.chkExportarNFE, f.chkCupons, f.chkCuponsFiscalEletronicos, f.chkConhecimentos,
                                   f.chkInventario})
                // A company without an inventory declares none.
                if (!c->isChecked() && (c != f.chkInventario || f.dlcbInventario->count() > 0)) c->click();
            // What the OK button runs; a failure reaches the application's handler as it does here.
            try {
                f.btnOkClick();
            } catch (const Exception& e) {
                Falha = e.Message();
            }
            FotografarWidget(f, QStringLiteral("exportador_sped_hub"));
            Depois(f);
            return int(mrCancel);
        });
        if (Pendencias)
            Modais.Esperar([&](TForm& F) {
                Pendencias(F);
                QTest::mouseClick(F.findChild<QAbstractButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
                return int(F.ModalResult());
            });
        const int antes = Modais.Executados();
        ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirGerarSpedSintegra"))->Execute());
        EXPECT_EQ(Modais.Executados() - antes, Pendencias ? 2 : 1);
    }
    QString Falha;
    // A month's run into Saida: every kind of document, the operation and
    // the profile (empty: the company's own) given.
    void Parametros(TBundle& P, const QString& Operacao, const QString& Perfil = {}) {
        P.SetString(QStringLiteral("sped.arquivo.pasta"), Saida.Caminho());
        P.SetString(QStringLiteral("sped.tipo_operacao"), Operacao);
        if (!Perfil.isEmpty()) P.SetString(QStringLiteral("sped.perfil"), Perfil);
        for (const char* k : {"sped.documentos.notas", "sped.documentos.cupons", "sped.documentos.cfe",
                              "sped.documentos.cte"})
            P.SetBoolean(QLatin1String(k), true);
    }
    static TDateTime Dia(const QDate& D) { return EncodeDate(D.year(), D.month(), D.day()); }
    // The file G writes of the period; empty, the failure told, when it writes none.
    static QString GerarArquivo(TGeradorArquivoVendasNoPeriodoSPED& G, TDateTime Ini, TDateTime Fin, TBundle& P) {
        QString arquivo;
        try {
            G.Gerar(Ini, Fin, P, arquivo);
        } catch (const Exception& e) {
            ADD_FAILURE() << e.Message().toStdString();
            return {};
        }
        return arquivo;
    }
    QStringList Arquivos() { return QDir(Saida.Caminho()).entryList({QStringLiteral("sped-*.txt")}, QDir::Files); }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
    QdTeste::TPastaTemporaria Saida;
};

TEST_F(TTelasSPEDTest, OArquivoDoMesDeDemonstracaoPassaNaVerificacao) {
    // Each demo company's December is a shop's real month: the pre-flight
    // check finds nothing, so the file is written without the findings grid,
    // in seconds, and passes the layout's checks.
    for (const char* empresa : {"1", "2"}) {
        SCOPED_TRACE(empresa);
        ASSERT_TRUE(EmpresaAtual->FindByKey(QString::fromLatin1(empresa)));
        QString arquivo;
        QElapsedTimer relogio;
        relogio.start();
        Rodar([&](TfrmDlgGerarSPED_SINTEGRA& f) { arquivo = f.UltimoArquivo(); });
        EXPECT_LT(relogio.elapsed(), 60000);
        const QStringList log = QString::fromLatin1(QdTeste::LerArquivo(Saida.Arquivo(QStringLiteral("sped.qdlog"))))
                                    .split(QStringLiteral("\r\n"));
        EXPECT_EQ(log.filter(QStringLiteral("Pendência: ")), QStringList()) << log.filter(QStringLiteral("Pendência: ")).join(u'\n').toStdString();
        ASSERT_FALSE(arquivo.isEmpty()) << Falha.toStdString() << Caixas.Ultima().Texto.toStdString();
        EXPECT_TRUE(Caixas.Ultima().Texto.contains(QStringLiteral("gerado com sucesso")));
        QStringList linhas = QString::fromLatin1(QdTeste::LerArquivo(arquivo)).split(QStringLiteral("\r\n"));
        linhas.removeLast();
        const QStringList faltas = VerificadorSPED::Verificar(linhas) + ConferirConteudo(linhas);
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
        QFile::remove(arquivo);
        // The company's own file, with its notes.
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_EQ(linhas.first().section(u'|', 7, 7),
                  Linhas(QStringLiteral("select acgc from cademp where acodemp = :e"), {{QStringLiteral("e"), QString::fromLatin1(empresa)}})
                      .remove(QRegularExpression(QStringLiteral("\\D"))));
        EXPECT_TRUE(linhas.join(u'\n').contains(QLatin1String("|C190|")));
        if (*empresa != '1')
            continue;
        // The demo month has notes, coupons, receipts, a freight bill and an inventory.
        for (const char* r : {"|C100|", "|C190|", "|C400|", "|C800|", "|D100|", "|H010|", "|0150|", "|0200|"})
            EXPECT_TRUE(linhas.join(u'\n').contains(QLatin1String(r))) << r;
        // The consumer notes: the model 02 note in C350; the model 1 note
        // written by hand is a C100 under the form's number; the branch's
        // hand-written note not at all.
        QStringList consumidor, numerosC100;
        for (const QString& l : linhas) {
            if (l.startsWith(QStringLiteral("|C350|")))
                consumidor << l.section(u'|', 4, 4);
            if (l.startsWith(QStringLiteral("|C100|")))
                numerosC100 << l.section(u'|', 8, 8);
        }
        EXPECT_EQ(consumidor, (QStringList{QStringLiteral("412")}));
        EXPECT_TRUE(numerosC100.contains(QStringLiteral("158")));
        EXPECT_FALSE(numerosC100.contains(QStringLiteral("30702")));
        EXPECT_FALSE(numerosC100.contains(QStringLiteral("159")));
        EXPECT_FALSE(numerosC100.contains(QStringLiteral("30703")));
    }
}

// The ICMS of a month's documents summed straight from the notes, apart from
// the generator: each regular line's own tax (a situation that carries it:
// 00, 10, 20, 51, 70, 90) of the notes, the consumer documents' lines, the
// taxed totalisers of the Z reductions whose coupons were saved without
// lines, the receipts saved without lines by their own ICMS, and the freight
// bills' ICMS; a CFOP of 1, 2 or 3 is a credit, any other a debit.
struct TSomaIcms {
    qint64 Debitos = 0, Creditos = 0;
};
using TConsultar = std::function<QList<fb::Row>(const QString&, const fb::ParamValues&)>;
TSomaIcms SomaIcmsDasNotas(const TConsultar& Consultar, const QString& Empresa, QDate Inicio, QDate Fim) {
    const fb::ParamValues p = {{QStringLiteral("e"), Empresa},
                               {QStringLiteral("i"), QDateTime(Inicio, QTime(0, 0))},
                               {QStringLiteral("f"), QDateTime(Fim, QTime(23, 59, 59))}};
    const QString credito = QStringLiteral("left(replace(%1, '.', ''), 1) in ('1', '2', '3')");
    const QString doPeriodo = QStringLiteral(
        "n.acodempresa = :e and n.astatus in ('E', 'T') and ((n.tipo = 'S' and n.dvenda between :i and :f "
        "and n.modelo in ('01', '1B', '04', '55', '65', '02', '59') and n.rz_id is null) or (n.tipo = 'E' and n.dentsaid between :i "
        "and :f and n.modelo in ('01', '1B', '55')))");
    const QString sql = QStringLiteral(
        "select cast(coalesce(sum(iif(%1, 0, v)), 0) * 100 as bigint), "
        "cast(coalesce(sum(iif(%1, v, 0)), 0) * 100 as bigint) from ("
        // The notes' and receipts' lines.
        "select i.cfop c, cast(iif(n.modelo in ('02', '59') or substring(i.cst from 2 for 2) in "
        "('00', '10', '20', '51', '70', '90'), coalesce(i.vr_icms, 0), 0) as numeric(15, 2)) v "
        "from notas n join notas_items i on (i.nota_id = n.id) where i.astatus = 'E' and %2 "
        // The receipts without lines.
        "union all select n.cfop, cast(coalesce(n.vr_icms_normal, 0) as numeric(15, 2)) from notas n "
        "where n.modelo = '59' and %2 and not exists (select 1 from notas_items i where i.nota_id = n.id "
        "and i.astatus = 'E') "
        // The coupons' lines, by the day of their Z reduction.
        "union all select i.cfop, cast(coalesce(i.vr_icms, 0) as numeric(15, 2)) from notas n "
        "join ecf_rz z on (z.id = n.rz_id) join notas_items i on (i.nota_id = n.id) where n.acodempresa = :e "
        "and n.modelo in ('02', '37') and n.astatus in ('E', 'T') and i.astatus = 'E' and z.dt_mov between :i and :f "
        // The reductions whose coupons have no line: their taxed totalisers.
        "union all select '5102', cast(d.vr_acumulado * cast(substring(d.cod_totalizador from 4 for 4) as integer) "
        "/ 10000 as numeric(15, 2)) from ecf_rz z join ecf_rz_det d on (d.rz_id = z.id) "
        "where z.dt_mov between :i and :f and d.cod_totalizador similar to '[0-9]{2}T[0-9]{4}' "
        "and exists (select 1 from notas n where n.rz_id = z.id and n.acodempresa = :e and n.modelo in ('02', '37')) "
        "and not exists (select 1 from notas n join notas_items i on (i.nota_id = n.id) where n.rz_id = z.id "
        "and n.astatus in ('E', 'T') and i.astatus = 'E') "
        // The freight bills taken.
        "union all select '1353', cast(coalesce(c.vr_icms, 0) as numeric(15, 2)) from conhecimento_transp c "
        "where c.acodempresa = :e and c.dt_prest_servico between :i and :f)")
                            .arg(credito.arg(QStringLiteral("c")), doPeriodo);
    const QList<fb::Row> r = Consultar(sql, p);
    return {r.value(0).value(0).toLongLong(), r.value(0).value(1).toLongLong()};
}

// What the validator cross-checks of block C, read from the file: each
// regular C100 adds up to its C190 lines (the document's amount and its
// ICMS, ST and IPI totals), each Z reduction has its analytic records, each
// regular CF-e too, and each SAT summary names its equipment and has them.
QStringList ConferirAnaliticos(const QStringList& Linhas) {
    QStringList faltas;
    QString pai;
    int filhos = 0;
    qint64 somas[6] = {};
    auto fechar = [&] {
        if (pai.isEmpty())
            return;
        const QString reg = pai.section(u'|', 1, 1);
        if (filhos == 0)
            faltas << pai + QStringLiteral(": sem registro analítico");
        if (reg == u"C100") {
            const int campos[6] = {12, 21, 22, 23, 24, 25};
            for (int i = 0; i < 6; ++i) {
                const QString v = pai.section(u'|', campos[i], campos[i]);
                if (!v.isEmpty() && Centavos(v) != somas[i])
                    faltas << pai + QStringLiteral(": campo %1 = %2, C190 somam %3").arg(campos[i]).arg(Centavos(v)).arg(somas[i]);
            }
        }
        pai.clear();
    };
    for (const QString& l : Linhas) {
        const QString reg = l.section(u'|', 1, 1);
        auto campo = [&](int n) { return l.section(u'|', n, n); };
        const bool abre = (reg == u"C100" && QStringList{"00", "01", "06", "07", "08"}.contains(campo(6))) ||
                          reg == u"C405" || (reg == u"C800" && campo(3) == u"00") || reg == u"C860";
        const bool filho = (reg == u"C190" && pai.startsWith(QStringLiteral("|C100|"))) ||
                           (reg == u"C490" && pai.startsWith(QStringLiteral("|C405|"))) ||
                           (reg == u"C850" && pai.startsWith(QStringLiteral("|C800|"))) ||
                           (reg == u"C890" && pai.startsWith(QStringLiteral("|C860|")));
        const bool dentro = filho || (pai.startsWith(QStringLiteral("|C100|")) && (reg == u"C101" || reg == u"C170")) ||
                            (pai.startsWith(QStringLiteral("|C405|")) && QStringList{"C420", "C425", "C460", "C470"}.contains(reg));
        if (!dentro)
            fechar();
        if (abre) {
            pai = l;
            filhos = 0;
            std::fill(std::begin(somas), std::end(somas), 0);
            if (reg == u"C860" && campo(3).isEmpty())
                faltas << l + QStringLiteral(": sem NR_SAT");
        } else if (filho) {
            ++filhos;
            if (reg == u"C190") {
                const int campos[6] = {5, 6, 7, 8, 9, 11};
                for (int i = 0; i < 6; ++i)
                    somas[i] += Centavos(campo(campos[i]));
            }
        }
    }
    fechar();
    return faltas;
}

// November and December of both demo companies, each as the export dialog
// runs it: the pre-flight check finds nothing, the file is written, what it
// tells adds up record by record, and E110 debits and credits what the notes
// themselves hold.
TEST_F(TTelasSPEDTest, CadaMesDaDemonstracaoConfereComAsNotas) {
    const auto restaurar = qScopeGuard([] { EmpresaAtual->FindByKey(QStringLiteral("1")); });
    for (const char* empresa : {"1", "2"}) {
        ASSERT_TRUE(EmpresaAtual->FindByKey(QString::fromLatin1(empresa)));
        for (const QDate inicio : {QDate(2026, 11, 1), QDate(2026, 12, 1)}) {
            const QDate fim = inicio.addMonths(1).addDays(-1);
            SCOPED_TRACE(std::string(empresa) + " " + inicio.toString(QStringLiteral("MM/yyyy")).toStdString());
            TBundle p;
            Parametros(p, QStringLiteral("A"));
            auto g = TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203);
            const TDateTime ini = Dia(inicio), fin = Dia(fim);
            QStringList pendencias;
            for (const SPED::TPendencia& x : g->Verificar(ini, fin, p))
                pendencias << x.Documento + QStringLiteral(" (") + x.Registro + QStringLiteral("): ") + x.Descricao;
            EXPECT_EQ(pendencias, QStringList()) << pendencias.join(u'\n').toStdString();
            const QString arquivo = GerarArquivo(*g, ini, fin, p);
            if (arquivo.isEmpty()) continue;
            QStringList linhas = QString::fromLatin1(QdTeste::LerArquivo(arquivo)).split(QStringLiteral("\r\n"));
            linhas.removeLast();
            const QStringList faltas = VerificadorSPED::Verificar(linhas) + ConferirAnaliticos(linhas);
            EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
            const QStringList e110 = linhas.filter(QRegularExpression(QStringLiteral("^\\|E110\\|")));
            ASSERT_EQ(e110.size(), 1);
            const TSomaIcms soma = SomaIcmsDasNotas(
                [this](const QString& Sql, const fb::ParamValues& P) { return Consultar(Sql, P); },
                QString::fromLatin1(empresa), inicio, fim);
            EXPECT_EQ(Centavos(e110[0].section(u'|', 2, 2)), soma.Debitos) << e110[0].toStdString();
            EXPECT_EQ(Centavos(e110[0].section(u'|', 6, 6)), soma.Creditos) << e110[0].toStdString();
            QFile::remove(arquivo);
        }
    }
}

// Each demo company's months under each profile and kind of operation the
// export offers, every kind of document on: the file is written and passes
// the structural check. With QD_SPED_SAIDA naming a folder, each file and the
// pre-flight findings of its run are also written there, so that two builds'
// files can be compared byte for byte (scripts/sped-demo.sh).
TEST_F(TTelasSPEDTest, CadaPerfilEOperacaoDaDemonstracaoGeraArquivoValido) {
    const auto restaurar = qScopeGuard([] { EmpresaAtual->FindByKey(QStringLiteral("1")); });
    const QString saida = qEnvironmentVariable("QD_SPED_SAIDA");
    for (const char* empresa : {"1", "2"}) {
        ASSERT_TRUE(EmpresaAtual->FindByKey(QString::fromLatin1(empresa)));
        for (const QDate inicio : {QDate(2026, 11, 1), QDate(2026, 12, 1)})
            for (const char* perfil : {"", "A", "B"})
                for (const char* operacao : {"A", "S", "E"}) {
                    const QString nome = QStringLiteral("sped-%1-%2-%3-%4.txt")
                                             .arg(QLatin1String(empresa), inicio.toString(QStringLiteral("yyyyMM")),
                                                  *perfil ? QLatin1String(perfil) : QLatin1String("proprio"),
                                                  QLatin1String(operacao));
                    SCOPED_TRACE(nome.toStdString());
                    const QDate fim = inicio.addMonths(1).addDays(-1);
                    TBundle p;
                    Parametros(p, QLatin1String(operacao), QLatin1String(perfil));
                    auto g = TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203);
                    const TDateTime ini = Dia(inicio), fin = Dia(fim);
                    QByteArray pendencias;
                    for (const SPED::TPendencia& x : g->Verificar(ini, fin, p))
                        pendencias += (x.Documento + u'|' + x.Data.toString(Qt::ISODate) + u'|' + x.Registro + u'|' +
                                       x.Descricao + u'\n')
                                          .toUtf8();
                    const QString arquivo = GerarArquivo(*g, ini, fin, p);
                    if (arquivo.isEmpty()) continue;
                    const QByteArray bytes = QdTeste::LerArquivo(arquivo);
                    QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
                    linhas.removeLast();
                    const QStringList faltas = VerificadorSPED::Verificar(linhas);
                    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
                    QFile::remove(arquivo);
                    if (!saida.isEmpty()) {
                        ASSERT_TRUE(QDir().mkpath(saida));
                        QdTeste::GravarArquivo(QDir(saida).filePath(nome), bytes);
                        QdTeste::GravarArquivo(QDir(saida).filePath(nome + QStringLiteral(".pendencias")), pendencias);
                    }
                }
    }
}

TEST_F(TTelasSPEDTest, FalhaNoBlocoCNaoGravaArquivoEFicaNoLog) {
    // A note whose lines add up beyond what an amount can hold: the analytic
    // records of block C fail on it.
    Executar(QStringLiteral("update notas_items set nvalorliquido = 900000000000000 where nota_id = (select min(n.id) "
                            "from notas n where n.acodempresa = '1' and n.tipo = 'S' and n.modelo = '55' "
                            "and n.astatus = 'E' and n.dvenda between '2026-12-01' and '2026-12-31 23:59:59' "
                            "and (select count(*) from notas_items i where i.nota_id = n.id) > 1)"));
    QString status;
    QStringList log;
    Rodar([&](TfrmDlgGerarSPED_SINTEGRA& f) {
        status = f.StatusBar1->text();
        log = f.Log();
    });
    EXPECT_TRUE(Arquivos().isEmpty());
    EXPECT_TRUE(status.startsWith(QStringLiteral("Erro: "))) << status.toStdString();
    // The sum no amount can hold, told in Portuguese with the column it is about.
    EXPECT_TRUE(Falha.contains(QString::fromUtf8("excede o limite de um valor monetário"))) << Falha.toStdString();
    const QString gravado = QString::fromLatin1(QdTeste::LerArquivo(Saida.Arquivo(QStringLiteral("sped.qdlog"))));
    EXPECT_TRUE(gravado.contains(QStringLiteral("Gerando o registro C100"))) << gravado.toStdString();
    EXPECT_TRUE(gravado.contains(status)) << gravado.toStdString();
    EXPECT_FALSE(log.isEmpty());
}

}  // namespace tst_uTelasSPED_impl
