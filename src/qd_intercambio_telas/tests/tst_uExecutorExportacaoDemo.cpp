// The AC Fiscal export of the demo's fixed months under each choice of the
// dialog that changes what the notes and coupons steps write. Each file must
// come out whole, with the records its choice asks for. With
// QD_EXPORTACAO_SAIDA naming a folder, each file is also written there, so
// that two builds' exports can be compared byte for byte
// (scripts/exportacao-demo.sh).
#include "../../qd_telas_base/tests/BancoTelas.h"

#include <QdTesting.h>
#include <DateUtils.h>
#include <SysUtils.h>
#include <uExecutorExportacaoACFiscal.h>
#include <uExportadorACFiscal.h>

#include <QBuffer>
#include <QDir>

#include <gtest/gtest.h>

#include <functional>

using namespace ACFiscal;

namespace tst_uExecutorExportacaoDemo_impl {

class TExportacaoDemoTest : public TBancoTelas {};

TEST_F(TExportacaoDemoTest, EveryChoiceExportsTheDemoMonthsWhole) {
    const auto base = [](TOpcoesExportacao& O) {
        O.CodigoEstabelecimento = 1;
        O.NomeEmpresa = QStringLiteral("LOJA");
        O.Comentario = QStringLiteral("Demo");
        O.VersaoLayout = QStringLiteral("111");
        O.GrupoProdutos = QStringLiteral("001");
        O.GeneroProdutos = QStringLiteral("00");
    };
    const struct {
        const char* Nome;
        std::function<void(TOpcoesExportacao&)> Escolher;
        const char* Registro;  // a record the choice must write in December
    } casos[] = {
        {"saidas-itens",
         [](TOpcoesExportacao& O) {
             O.ExportarParticipantes = O.ExportarProdutos = O.ExportarNotas = O.ExportarNFe = true;
             O.TipoOperacao = 1;
             O.InformarItensDocumentos = O.InformarPisCofins = true;
         },
         "PNM|"},
        {"saidas-resumo",
         [](TOpcoesExportacao& O) {
             O.ExportarNotas = O.ExportarNFe = true;
             O.TipoOperacao = 1;
             O.LucroRealOuPresumido = true;
             O.CodigoServico = QStringLiteral("1401");
             O.CodigoAtividade = QStringLiteral("4520");
         },
         "NFM|"},
        {"saidas-sem-servicos",
         [](TOpcoesExportacao& O) {
             O.ExportarNotas = O.ExportarNFe = true;
             O.TipoOperacao = 1;
             O.InformarItensDocumentos = true;
             O.ExportarNotasServico = false;
         },
         // The demo's notes leave base_iss empty, which this choice's filter
         // (base_iss = 0) does not take: the file holds no note.
         nullptr},
        {"entradas-itens",
         [](TOpcoesExportacao& O) {
             O.ExportarParticipantes = O.ExportarProdutos = O.ExportarNotas = O.ExportarNFe = true;
             O.TipoOperacao = 0;
             O.InformarItensDocumentos = O.InformarPisCofins = true;
             O.CSTIPIPadrao = QStringLiteral("02");
         },
         "PNM|"},
        {"cupons",
         [](TOpcoesExportacao& O) {
             O.ExportarProdutos = O.ExportarCupons = true;
         },
         "CFC|"},
        {"cupons-lucro-real",
         [](TOpcoesExportacao& O) {
             O.ExportarProdutos = O.ExportarCupons = true;
             O.LucroRealOuPresumido = O.UsarCodigoFortes = true;
         },
         "CFC|"},
    };
    const QString saida = qEnvironmentVariable("QD_EXPORTACAO_SAIDA");
    for (const auto& c : casos)
        for (const int mes : {11, 12}) {
            const QString nome = QStringLiteral("%1-%2.fs").arg(QLatin1String(c.Nome)).arg(mes);
            SCOPED_TRACE(nome.toStdString());
            TExecutorExportacao executor;
            base(executor.Opcoes);
            c.Escolher(executor.Opcoes);
            const std::unique_ptr<TRegistroCAB> arvore =
                executor.Montar(EncodeDate(2026, mes, 1), EndOfTheMonth(EncodeDate(2026, mes, 1)));
            QBuffer b;
            b.open(QIODevice::WriteOnly);
            TExportadorACFiscal().Exportar(*arvore, b);
            QByteArray bytes = b.data();
            const QList<QByteArray> linhas = bytes.split('\n');
            EXPECT_TRUE(linhas.first().startsWith("CAB|111|")) << linhas.first().toStdString();
            EXPECT_EQ(linhas.last(), "TRA|" + QByteArray::number(linhas.size()));
            if (mes == 12 && c.Registro) EXPECT_TRUE(bytes.contains("\n" + QByteArray(c.Registro))) << c.Registro;
            if (!saida.isEmpty()) {
                // The run's messages too: what it warned of is part of what it did.
                bytes += "\n--\n" + executor.Mensagens().join(u'\n').toUtf8() + '\n';
                ASSERT_TRUE(QDir().mkpath(saida));
                QdTeste::GravarArquivo(QDir(saida).filePath(nome), bytes);
            }
        }
}

}  // namespace tst_uExecutorExportacaoDemo_impl
