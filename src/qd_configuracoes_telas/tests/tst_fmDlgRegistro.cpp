#include "../../qd_telas_base/tests/BancoRelatorios.h"

#include <QdFotos.h>
#include <QdTelas.h>
#include <fbapi.h>
#include <fmDlgRegistro.h>
#include <uQD_Proc.h>
#include <ztButton.h>

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmDlgRegistro_impl {

// The dialog with the memory status a test gives.
class TfrmDlgRegistroTeste : public TfrmDlgRegistro {
public:
    TStatusMemoria Memoria;
    using TfrmDlgRegistro::pnlRAM;
    using TfrmDlgRegistro::Timer1;
    using TfrmDlgRegistro::TreeView1;

protected:
    TStatusMemoria LerMemoria() const override { return Memoria; }
};

class TfrmDlgRegistroTest : public TBancoRelatorios {
protected:
    TfrmDlgRegistroTest() {
        Executar(QStringLiteral("update tabparam set ver_major = 4, ver_minor = 7"));
        Executar(QStringLiteral("insert into estacoes (id, acodempresa, nome_desc) values (1, '1', 'CAIXA 01')"));
        NovoUsuario(5, QStringLiteral("MARIA"));
        Logar(5);
    }
    // The list's rows as "Item=Valor".
    static QStringList Linhas(TfrmDlgRegistro& Dialogo) {
        auto* lista = Dialogo.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
        QStringList linhas;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            linhas << lista->topLevelItem(i)->text(0) + u'=' + lista->topLevelItem(i)->text(1);
        return linhas;
    }
    static QString Valor(const TLinhasInfo& Linhas, const QString& Item) {
        for (const auto& l : Linhas)
            if (l.first == Item) return l.second;
        return QStringLiteral("<ausente>");
    }
};

}  // namespace tst_fmDlgRegistro_impl

using namespace tst_fmDlgRegistro_impl;

// The general page, in order, with the values of the fixture database; the
// connection rows follow, the first alone captioned.
TEST_F(TfrmDlgRegistroTest, GeneralPageListsCompanyStationAndDatabase) {
    ::ServidorBanco = QStringLiteral("localhost:");
    ::CaminhoBanco = QStringLiteral("/dados/quindora.fdb");
    const TLinhasInfo linhas = TfrmDlgRegistro::LinhasGerais();
    ::ServidorBanco.clear();
    ::CaminhoBanco.clear();
    QStringList itens;
    for (const auto& l : linhas) itens << l.first;
    EXPECT_EQ(itens.mid(0, 13),
              (QStringList{QStringLiteral("Nome da Empresa"), QStringLiteral("Usuário"), QStringLiteral("Versão Banco"),
                           QStringLiteral("Versão do Programa: "), QStringLiteral("Estação"),
                           QStringLiteral("Diretorio da Aplicação"), QStringLiteral("Gerenciador do Banco de Dados"),
                           QStringLiteral("Servidor do Banco de Dados"), QStringLiteral("Localização do Banco de Dados"),
                           QStringLiteral("DB:ODS"), QStringLiteral("DB:PageSize"), QStringLiteral("DB:ForcedWrites"),
                           QStringLiteral("Conexões ao Banco de Dados")}));
    EXPECT_EQ(Valor(linhas, QStringLiteral("Nome da Empresa")), QStringLiteral("LOJA EXEMPLO COMERCIO LTDA"));
    EXPECT_EQ(Valor(linhas, QStringLiteral("Usuário")), QStringLiteral("MARIA"));
    EXPECT_EQ(Valor(linhas, QStringLiteral("Versão Banco")), QStringLiteral("4.007"));
    EXPECT_EQ(Valor(linhas, QStringLiteral("Estação")), QStringLiteral("1 - CAIXA 01"));
    EXPECT_EQ(Valor(linhas, QStringLiteral("Diretorio da Aplicação")), QDir::currentPath());
    EXPECT_TRUE(Valor(linhas, QStringLiteral("Gerenciador do Banco de Dados")).startsWith(QStringLiteral("Firebird 3.")));
    EXPECT_EQ(Valor(linhas, QStringLiteral("Servidor do Banco de Dados")), QStringLiteral("localhost"));
    EXPECT_EQ(Valor(linhas, QStringLiteral("Localização do Banco de Dados")), QStringLiteral("/dados/quindora.fdb"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^1[0-9]\\.\\d+$"))
                    .match(Valor(linhas, QStringLiteral("DB:ODS")))
                    .hasMatch());
    EXPECT_EQ(Valor(linhas, QStringLiteral("DB:PageSize")).toInt() % 1024, 0);
    EXPECT_TRUE(QStringList({QStringLiteral("Sim"), QStringLiteral("Não")})
                    .contains(Valor(linhas, QStringLiteral("DB:ForcedWrites"))));
    for (int i = 13; i < itens.size(); ++i) EXPECT_EQ(itens[i], QString()) << i;
    // The fixture's attachments are the embedded engine's: no address, no process.
    QStringList conexoes;
    for (int i = 12; i < linhas.size(); ++i) conexoes << linhas[i].second;
    EXPECT_EQ(conexoes.filter(QRegularExpression(QStringLiteral("^\\d+: local: este programa$"))).size() +
                  conexoes.filter(QRegularExpression(QStringLiteral("^\\d+: local: este programa \\(esta conexão\\)$")))
                      .size(),
              conexoes.size())
        << conexoes.join(u'|').toStdString();
    EXPECT_EQ(conexoes.filter(QStringLiteral("(esta conexão)")).size(), 1) << conexoes.join(u'|').toStdString();
}

// Two more attachments give two more rows, uncaptioned; a station number
// missing from estacoes keeps the number with an empty description.
TEST_F(TfrmDlgRegistroTest, EveryConnectionIsARowAndUnknownStationIsBlank) {
    const auto antes = TfrmDlgRegistro::LinhasGerais();
    auto a1 = fb::Attachment::Open(Parametros());
    auto a2 = fb::Attachment::Open(Parametros());
    QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=7\r\n");
    LiberarLocalConfig();
    const auto depois = TfrmDlgRegistro::LinhasGerais();
    ASSERT_EQ(depois.size(), antes.size() + 2);
    EXPECT_EQ(depois.last().first, QString());
    EXPECT_EQ(depois[depois.size() - 2].first, QString());
    EXPECT_EQ(Valor(depois, QStringLiteral("Estação")), QStringLiteral("7 - "));
}

// Megabytes as written here: two decimals after a comma, no grouping.
TEST(TfrmDlgRegistroFormatoTest, MegabytesUseTheComma) {
    struct TCaso {
        std::uint64_t Bytes;
        const char* Texto;
    } casos[] = {{0, "0,00 MB"}, {1572864, "1,50 MB"}, {17179869184ULL, "16384,00 MB"}, {1048575, "1,00 MB"}};
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(TfrmDlgRegistro::TextoMB(c.Bytes), QString::fromLatin1(c.Texto));
    }
}

// The first page shows on opening; the operating-system page runs the timer
// and shows the memory panel, and a tick replaces its rows with the memory
// rows; leaving it stops both.
TEST_F(TfrmDlgRegistroTest, OperatingSystemPageRunsTheMemoryView) {
    TFormPtr<TfrmDlgRegistroTeste> f(TForm::Create<TfrmDlgRegistroTeste>());
    f->show();
    EXPECT_EQ(Linhas(*f).value(0), QStringLiteral("Nome da Empresa=LOJA EXEMPLO COMERCIO LTDA"));
    EXPECT_FALSE(f->Timer1->isActive());
    EXPECT_FALSE(f->pnlRAM->isVisible());
    f->TreeView1->setCurrentItem(f->TreeView1->topLevelItem(1));
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_EQ(f->Timer1->interval(), 1000);
    EXPECT_TRUE(f->pnlRAM->isVisible());
    const QStringList so = Linhas(*f);
    ASSERT_EQ(so.size(), 9);
    EXPECT_TRUE(so[0].startsWith(QStringLiteral("Build OS =")));
    EXPECT_EQ(so[2], QStringLiteral("Registrado Para ="));
    EXPECT_EQ(so[6], QStringLiteral("Plataforma =Linux"));
    FotografarWidget(*f, QStringLiteral("fmDlgRegistro_so"));

    f->Memoria = {63, 8ULL << 30, 3ULL << 29, 2ULL << 30, 1ULL << 30, 12ULL << 30, 7ULL << 29};
    f->Timer1Timer();
    EXPECT_EQ(Linhas(*f), (QStringList{QStringLiteral("Memoria Usada=63%"), QStringLiteral("RAM =8192,00 MB"),
                                       QStringLiteral("RAM Disponível =1536,00 MB"),
                                       QStringLiteral("Total máx. paginação =2048,00 MB"),
                                       QStringLiteral("Paginação Disponível =1024,00 MB"),
                                       QStringLiteral("Total Vitual =12288,00 MB"),
                                       QStringLiteral("Virtual Disponível =3584,00 MB")}));
    EXPECT_EQ(f->findChild<QProgressBar*>(QStringLiteral("gauMemUtilizada1"))->value(), 12);
    EXPECT_EQ(f->findChild<QProgressBar*>(QStringLiteral("gauMemUtilizada2"))->value(), 12);
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblPercentual"))->text(), QStringLiteral("63%"));
    FotografarWidget(*f, QStringLiteral("fmDlgRegistro_memoria"));

    f->TreeView1->setCurrentItem(f->TreeView1->topLevelItem(0));
    EXPECT_FALSE(f->Timer1->isActive());
    EXPECT_FALSE(f->pnlRAM->isVisible());
    EXPECT_EQ(Linhas(*f).value(1), QStringLiteral("Usuário=MARIA"));
    FotografarWidget(*f, QStringLiteral("fmDlgRegistro_geral"));
}

// Ok closes the dialog; Cancela and Ajuda are not offered.
TEST_F(TfrmDlgRegistroTest, OkClosesAndIsTheOnlyButton) {
    QdTeste::TModalRoteirizado modal;
    bool visto = false;
    modal.Esperar([&](TForm& F) {
        auto* ok = F.findChild<TztButton*>(QStringLiteral("btnOk"));
        EXPECT_EQ(ok->Caption(), QStringLiteral("&Ok"));
        EXPECT_TRUE(ok->Default());
        EXPECT_FALSE(F.findChild<TztButton*>(QStringLiteral("btnCancela"))->isVisibleTo(&F));
        visto = true;
        ok->Click();
        return F.ModalResult();
    });
    TfrmDlgRegistro::Exibir();
    EXPECT_TRUE(visto);
}
