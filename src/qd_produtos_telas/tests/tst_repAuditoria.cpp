#include "BancoEstatisticas.h"

#include <QuickRpt.h>
#include <repAuditoria.h>
#include <uAppCore.h>

#include <QDir>

#include <gtest/gtest.h>

namespace tst_repAuditoria_impl {

class TqrAuditoriaTest : public TBancoEstatisticas {
protected:
    TqrAuditoriaTest() {
        NovoUsuario(1, QStringLiteral("ANA PAULA"));
        Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa, sigla, tipo) values "
                                "(1, 'LOJA', '1', 'LJ', '01')"));
        Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa, sigla, tipo) values "
                                "(2, 'DEPOSITO', '1', 'DP', '01')"));
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) {
            ++Previas;
            dynamic_cast<TqrGenHeader&>(Relatorio).SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
            Preparado = Relatorio.Prepare();
            Relatorio.AfterPreview();
        });
    }
    ~TqrAuditoriaTest() override { QRSetPreviewInterface(nullptr); }

    void Estoque(int Setor, double Atual, double Reservado, double Bloqueado) {
        Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual, "
                                "nestoqreserv, nestoqbloq) values ('1', :p, :s, :a, :r, :b)"),
                 {{QStringLiteral("p"), Produto},
                  {QStringLiteral("s"), Setor},
                  {QStringLiteral("a"), Atual},
                  {QStringLiteral("r"), Reservado},
                  {QStringLiteral("b"), Bloqueado}});
    }
    // The sector of the tests below: 2 before the period, then 10 in and 4
    // out; 7 in stock, 1 reserved and 0 blocked meet the expected 8.
    void SetorConferido() {
        Movimento("I", Hoje - 30, 2);
        Movimento("E", Hoje - 5, 10);
        Movimento("S", Hoje - 2, -4);
        Estoque(1, 7, 1, 0);
    }
    QString Pdf(const QString& Nome) {
        const QString arquivo = FPastaEstacao.Arquivo(Nome + QStringLiteral(".pdf"));
        Preparado.ExportToPdf(arquivo);
        if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
            Preparado.ExportToPng(QDir(fotos).filePath(Nome + QStringLiteral(".png")), 0, 96);
        return arquivo;
    }

    int Previas = 0;
    TQRPreparedReport Preparado;
};

}  // namespace tst_repAuditoria_impl

using namespace tst_repAuditoria_impl;

TEST_F(TqrAuditoriaTest, SectorTotalsExpectedStockAndDifference) {
    SetorConferido();
    TqrAuditoria::Imprimir(QVariant::fromValue(Hoje - 10), QVariant::fromValue(Hoje), Produto, QStringLiteral("1"),
                           false, true);
    ASSERT_EQ(Previas, 1);
    EXPECT_EQ(Preparado.Page.Orientation, poLandscape);
    EXPECT_EQ(TextosDaBanda(Preparado, QStringLiteral("qrbRodapeSetor")),
              (QStringList{QStringLiteral("TOTAIS:"), QStringLiteral("10"), QStringLiteral("4"), QStringLiteral("8")}));
    EXPECT_EQ(TextosDaBanda(Preparado, QStringLiteral("qrbRodapeSetorChild")),
              (QStringList{QStringLiteral("ESTOQUE ESPERADO:"), QStringLiteral("8 UN"),
                           QStringLiteral("ESTOQUE ATUAL(-):"), QStringLiteral("7 UN"),
                           QStringLiteral("ESTOQUE RESERVADO(-):"), QStringLiteral("1 UN"),
                           QStringLiteral("ESTOQUE BLOQUEADO(-):"), QStringLiteral("0 UN"),
                           QStringLiteral("DIFERENÇA(=):"), QStringLiteral("0 UN")}));
    const QStringList cabecalho = TextosDaBanda(Preparado, QStringLiteral("qrgSetor"));
    ASSERT_GE(cabecalho.size(), 3);
    EXPECT_EQ(cabecalho.mid(0, 3),
              (QStringList{QStringLiteral("LOJA"), QStringLiteral("Quant. Anterior:"), QStringLiteral("2UN")}));
    Pdf(QStringLiteral("auditoria_estoque"));
}

// The comparison with the stock recorded now makes sense only when the
// period reaches today.
TEST_F(TqrAuditoriaTest, ComparisonOnlyWhenThePeriodReachesToday) {
    SetorConferido();
    const struct {
        double Fim;  // days from today
        bool Comparacao;
    } casos[] = {{-1, false}, {0, true}, {1, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Fim);
        TqrAuditoria::Imprimir(QVariant::fromValue(Hoje - 10), QVariant::fromValue(Hoje + c.Fim), Produto,
                               QStringLiteral("1"), false, true);
        EXPECT_EQ(TextosDaBanda(Preparado, QStringLiteral("qrbRodapeSetorChild")).isEmpty(), !c.Comparacao);
    }
}

// Since the first movement: the period starts on that day, ends today and
// the comparison shows.
TEST_F(TqrAuditoriaTest, SinceTheFirstMovementUpToToday) {
    Movimento("I", EncodeDate(2020, 3, 10) + 0.4, 5);
    Movimento("S", Hoje - 1, -1);
    Estoque(1, 4, 0, 0);
    TqrAuditoria::ImprimirDesdeImplantacao(Produto, QStringLiteral("1"));
    ASSERT_EQ(Previas, 1);
    EXPECT_TRUE(TextosDaBanda(Preparado, QStringLiteral("QRBand1Child"))
                    .contains(QStringLiteral("Período de 10/03/20 a ") + FormatDateTime(QStringLiteral("dd/mm/yy"), Hoje)));
    EXPECT_EQ(TextosDaBanda(Preparado, QStringLiteral("qrbRodapeSetorChild")).value(9), QStringLiteral("0 UN"));
}

TEST_F(TqrAuditoriaTest, ValidationRefusesWhatIsMissingInOrder) {
    const QVariant inicio = QVariant::fromValue(Hoje);
    const struct {
        QVariant Inicio;
        const char* Empresa;
        const char* Produto;
        const char* Mensagem;
    } casos[] = {
        {QVariant(), "", "", "A data inicial não foi informada."},
        {inicio, "  ", "", "O código da empresa não foi informado."},
        {inicio, "1", " ", "O código do produto não foi informado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
            [&] {
                TqrAuditoria::ImprimirComValidacao(c.Inicio, QVariant(), QString::fromLatin1(c.Produto),
                                                   QString::fromLatin1(c.Empresa), false, true);
            },
            QString::fromUtf8(c.Mensagem)));
    }
    EXPECT_EQ(Previas, 0);
}

// Each line shows the note's participant and CFOP; a movement of a note
// waiting for price marking prints in red. An initial stock inside the
// period shows as the entry of the difference, so the totals still meet the
// last balance. Each sector has its own start, totals and comparison.
TEST_F(TqrAuditoriaTest, LinesOfEachSectorInTheOrderTheyHappened) {
    const int nota = Nota({.Tipo = Compra, .Data = Hoje - 6, .Qtde = 10, .Documento = 4512});
    Executar(QStringLiteral("update notas set ag_marc_precos = 'T' where id = :i"), {{QStringLiteral("i"), nota}});
    Executar(QStringLiteral("update notas_items set cfop = '1102' where nota_id = :i"), {{QStringLiteral("i"), nota}});
    Movimento("I", Hoje - 30, 2);
    Movimento({.Tipo = "E", .Data = Hoje - 6, .Qtde = 10, .Nota = "4512", .Fornecedor = 7, .Observacao = "NF 4512"});
    Movimento({.Tipo = "I", .Data = Hoje - 4, .Qtde = 20, .Observacao = "Balanço"});
    Movimento({.Tipo = "S", .Data = Hoje - 2, .Qtde = -4, .Cliente = 3});
    Movimento({.Tipo = "E", .Data = Hoje - 3, .Qtde = 6, .Setor = 2});
    Estoque(1, 16, 0, 0);
    Estoque(2, 5, 0, 0);
    TqrAuditoria::Imprimir(QVariant::fromValue(Hoje - 10), QVariant(), Produto, QStringLiteral("1"), false, true);

    QStringList linhas;
    QList<QColor> cores;
    for (const TQRPreparedPage& p : Preparado.Pages)
        for (const TQRBandInstance& b : p.Bands)
            if (b.Name == QStringLiteral("qrbDetail")) {
                QStringList textos;
                for (const TQRPrimitive& i : b.Items) textos << i.Text;
                linhas << textos.mid(1).join(u'|');  // all but the time stamp
                cores << b.Items.front().Color;
            }
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("DISTRIBUIDORA SUL LTDA|1102|10|0|12|ANA PAULA|NF 4512"),
                                   QStringLiteral("||8|0|20|ANA PAULA|Balanço"),
                                   QStringLiteral("MARIA DAS DORES||0|4|16|ANA PAULA|"),
                                   QStringLiteral("||6|0|6|ANA PAULA|")}));
    EXPECT_EQ(cores, (QList<QColor>{Qt::red, Qt::black, Qt::black, Qt::black}));
    EXPECT_EQ(TextosDaBanda(Preparado, QStringLiteral("qrbRodapeSetor")),
              (QStringList{QStringLiteral("TOTAIS:"), QStringLiteral("18"), QStringLiteral("4"), QStringLiteral("16"),
                           QStringLiteral("TOTAIS:"), QStringLiteral("6"), QStringLiteral("0"), QStringLiteral("6")}));
    EXPECT_EQ(TextosDaBanda(Preparado, QStringLiteral("qrbRodapeSetorChild")).filter(QStringLiteral("UN")).size(), 10);
    Pdf(QStringLiteral("auditoria_estoque_setores"));
}
