#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <fmDlgSelecCertificado.h>
#include <ztButton.h>

#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmDlgSelecCertificado_impl {

using QdTeste::TModalRoteirizado;

// Noon UTC keeps the local date whatever the zone of the machine.
QDateTime Dia(int Ano, int Mes, int Dia) { return QDateTime(QDate(Ano, Mes, Dia), QTime(12, 0), Qt::UTC); }

// The clock of every test reads 13/12/2026 10:30.
const QList<TInfoCertificado> Certificados = {
    {QStringLiteral("00A1"), QStringLiteral("JOSE DA SILVA:12345678909"), Dia(2026, 12, 12),
     QStringLiteral("/certificados/vencido.pfx"), QStringLiteral("AC CERTISIGN RFB G5")},
    {QStringLiteral("1A2B3C4D5E"), QStringLiteral("COMERCIO QUINDORA LTDA:11222333000181"), Dia(2027, 12, 13),
     QStringLiteral("/certificados/loja.pfx"), QStringLiteral("AC SERASA RFB v5")},
    {QStringLiteral("0F0E0D0C0B"), QStringLiteral("LOJA SEM DOCUMENTO"), Dia(2026, 12, 14),
     QStringLiteral("/certificados/outro.pfx"), QString()},
    {QStringLiteral("77"), QStringLiteral("NUMERO ERRADO:11222333000182"), Dia(2028, 1, 31),
     QStringLiteral("/certificados/erro.pfx"), QStringLiteral("AC TESTE")},
};

QString TextoLinha(const QTreeWidgetItem& Linha) {
    QStringList colunas;
    for (int c = 0; c < Linha.columnCount(); ++c) colunas << Linha.text(c);
    return colunas.join(QLatin1Char('|'));
}

TFormPtr<TfrmDlgSelecCertificado> NovoDialogo() {
    TFormPtr<TfrmDlgSelecCertificado> dialogo(TForm::Create<TfrmDlgSelecCertificado>());
    dialogo->CarregarCertificados(Certificados);
    return dialogo;
}

}  // namespace tst_fmDlgSelecCertificado_impl

using namespace tst_fmDlgSelecCertificado_impl;

// The holder's name and document split as ICP-Brasil writes them, the date
// as Brazilians write it, and the expired one marked.
TEST(TfrmDlgSelecCertificado, RowsShowHolderDocumentSerialValidityAndIssuer) {
    const auto dialogo = NovoDialogo();
    const char* const esperadas[] = {
        "JOSE DA SILVA|123.456.789-09|00A1|12/12/2026 (vencido)|AC CERTISIGN RFB G5",
        "COMERCIO QUINDORA LTDA|11.222.333/0001-81|1A2B3C4D5E|13/12/2027|AC SERASA RFB v5",
        "LOJA SEM DOCUMENTO||0F0E0D0C0B|14/12/2026|",
        "NUMERO ERRADO:11222333000182||77|31/01/2028|AC TESTE",  // a wrong check digit is no CNPJ
    };
    ASSERT_EQ(dialogo->lvCertificados->topLevelItemCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QTreeWidgetItem& linha = *dialogo->lvCertificados->topLevelItem(i);
        EXPECT_EQ(TextoLinha(linha), QString::fromUtf8(esperadas[i]));
        EXPECT_EQ(linha.foreground(0).color() == Qt::red, i == 0);
        EXPECT_EQ(linha.toolTip(0), Certificados[i].Arquivo);
    }
    EXPECT_EQ(dialogo->SerialEscolhido(), QStringLiteral("1A2B3C4D5E"));  // the first one still valid
}

TEST(TfrmDlgSelecCertificado, OnlyExpiredCertificatesStillComeSelected) {
    TFormPtr<TfrmDlgSelecCertificado> dialogo(TForm::Create<TfrmDlgSelecCertificado>());
    dialogo->CarregarCertificados({Certificados[0]});
    EXPECT_EQ(dialogo->SerialEscolhido(), QStringLiteral("00A1"));
}

TEST(TfrmDlgSelecCertificado, EscolherGivesTheChosenSerialOrFalseOnCancel) {
    const struct {
        const char* Caso;
        std::function<int(TfrmDlgSelecCertificado&)> Acao;
        bool Escolheu;
        const char* Serial;
    } casos[] = {
        {"OK on the third row",
         [](TfrmDlgSelecCertificado& D) {
             D.lvCertificados->setCurrentItem(D.lvCertificados->topLevelItem(2));
             return int(mrOk);
         },
         true, "0F0E0D0C0B"},
        {"double click on the last row",
         [](TfrmDlgSelecCertificado& D) {
             QTreeWidgetItem* linha = D.lvCertificados->topLevelItem(3);
             const QPoint ponto = D.lvCertificados->visualItemRect(linha).center();
             QTest::mouseClick(D.lvCertificados->viewport(), Qt::LeftButton, {}, ponto);
             QTest::mouseDClick(D.lvCertificados->viewport(), Qt::LeftButton, {}, ponto);
             return int(D.ModalResult());
         },
         true, "77"},
        {"Cancelar after choosing",
         [](TfrmDlgSelecCertificado& D) {
             D.lvCertificados->setCurrentItem(D.lvCertificados->topLevelItem(2));
             D.findChild<TztButton*>(QStringLiteral("btnCancela"))->Click();
             return int(D.ModalResult());
         },
         false, "ANTERIOR"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TModalRoteirizado modal;
        modal.Esperar([&](TForm& Form) { return c.Acao(dynamic_cast<TfrmDlgSelecCertificado&>(Form)); });
        QString serial = QStringLiteral("ANTERIOR");
        EXPECT_EQ(TfrmDlgSelecCertificado::Escolher(Certificados, serial), c.Escolheu);
        EXPECT_EQ(serial, QString::fromLatin1(c.Serial));
    }
}

TEST(TfrmDlgSelecCertificado, OkWaitsForAChosenRow) {
    const auto dialogo = NovoDialogo();
    auto* ok = dialogo->findChild<TztButton*>(QStringLiteral("btnOk"));
    ASSERT_TRUE(ok->isEnabled());
    dialogo->lvCertificados->clearSelection();
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(dialogo->SerialEscolhido(), QString());
    dialogo->lvCertificados->setCurrentItem(dialogo->lvCertificados->topLevelItem(0));
    EXPECT_TRUE(ok->isEnabled());
}

TEST(TfrmDlgSelecCertificado, Pictures) {
    if (qgetenv("QD_FOTOS").isEmpty()) GTEST_SKIP() << "QD_FOTOS not set";
    const auto dialogo = NovoDialogo();
    dialogo->show();
    FotografarWidget(*dialogo, QStringLiteral("fmDlgSelecCertificado"));
}
