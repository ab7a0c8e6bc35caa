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
#include <frPeriodo.h>
#include <ztButton.h>
#include <ztCheckBox.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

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
