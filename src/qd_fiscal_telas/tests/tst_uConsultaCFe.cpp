// The CF-e query's conditions run headless on the console's fixture notes
// plus four consumer receipts of 13/12/2026.
#include "BancoConNotas.h"

#include <Currency.h>
#include <uConsultaCFe.h>

#include <functional>

namespace tst_uConsultaCFe_impl {

class TConsultaCFeTest : public TBancoConNotas {
protected:
    TConsultaCFeTest() {
        Executar(QStringLiteral("insert into estacoes (id, nome_desc) values (7, 'CAIXA 7')"));
        Nota(11, "S", "59", "E", 0, "2026-12-13 10:00:00", 10,
             {{QStringLiteral("numero_serie_ecf"), QStringLiteral("900004019")},
              {QStringLiteral("numero_sessao"), 5},
              {QStringLiteral("auf"), QStringLiteral("SP")},
              {QStringLiteral("acidade"), QStringLiteral("CAMPINAS")},
              {QStringLiteral("aobservacao"), QStringLiteral("D'AVILA ENTREGA")},
              {QStringLiteral("chave_acesso"), QStringLiteral("35261211222333000181599000040190001235712046")}});
        Nota(12, "S", "59", "C", 0, "2026-12-13 11:00:00", 20,
             {{QStringLiteral("numero_serie_ecf"), QStringLiteral("900004020")},
              {QStringLiteral("auf"), QStringLiteral("SP")},
              {QStringLiteral("acidade"), QStringLiteral("SAO PAULO")}});
        Nota(13, "S", "59", "T", 0, "2026-12-13 12:00:00", 30, {});
        Nota(14, "S", "65", "E", 0, "2026-12-12 09:00:00", 40,
             {{QStringLiteral("auf"), QStringLiteral("RJ")}});
        // The other company's receipt of the same day, key and number: never listed nor summed here.
        Nota(15, "S", "59", "E", 0, "2026-12-13 13:00:00", 1000,
             {{QStringLiteral("acodempresa"), QStringLiteral("2")},
              {QStringLiteral("chave_acesso"), QStringLiteral("35261211222333000181599000040190001235712046")}});
        for (const auto& [id, doc] : {std::pair{11, "000000123"}, {12, "000122"}, {13, "000124"}, {14, "000000125"}, {15, "000000123"}})
            Executar(QStringLiteral("update notas set documento = :d where id = :i"),
                     {{QStringLiteral("d"), QLatin1String(doc)}, {QStringLiteral("i"), id}});
        Executar(QStringLiteral("update notas set pedido_id = 1 where id = 12"));
        Executar(QStringLiteral("update notas set sestacao = 7 where id = 11"));
        Executar(QStringLiteral("update notas set sestacao = 0 where id = 13"));
        Executar(QStringLiteral("update notas set dentsaid = '2026-12-13 08:00:00' where id = 14"));
    }

    // The filters of a search of 13/12/2026 with nothing ticked.
    static TFiltrosConCFe Hoje() {
        TFiltrosConCFe f;
        f.Inicio = f.Fim = EncodeDate(2026, 12, 13);
        f.Regular = false;
        return f;
    }
    // The ids the statement finds, in its order.
    QString Ids(const TFiltrosConCFe& Filtros) {
        QStringList ids;
        for (const fb::Row& r : Consultar(SQLConCFe(*CriteriaConCFe(Filtros)))) ids << r.value(0).toString();
        return ids.join(QLatin1Char(','));
    }
};

}  // namespace tst_uConsultaCFe_impl

using namespace tst_uConsultaCFe_impl;

TEST_F(TConsultaCFeTest, FiltersFindTheirReceipts) {
    const struct {
        const char* Caso;
        std::function<void(TFiltrosConCFe&)> Ajustar;
        const char* Ids;
    } casos[] = {
        {"nothing ticked: both models, every status, newest first", [](TFiltrosConCFe&) {}, "13,12,11,4"},
        {"both models ticked: the same", [](TFiltrosConCFe& f) { f.ModeloCFe = f.ModeloNFCe = true; }, "13,12,11,4"},
        {"NFC-e alone, by entry date", [](TFiltrosConCFe& f) { f.ModeloNFCe = true; f.DataEntSai = true; }, "4,14"},
        {"Regular alone leaves the extemporaneous out", [](TFiltrosConCFe& f) { f.Regular = true; }, "11,4"},
        {"Cancelado", [](TFiltrosConCFe& f) { f.Cancelado = true; }, "12"},
        {"Nº Documento 123 finds 000000123",
         [](TFiltrosConCFe& f) { f.Documento = true; f.NumDocumento = QStringLiteral("123"); }, "11"},
        {"Nº Caixa 7 matches station 7",
         [](TFiltrosConCFe& f) { f.Caixa = true; f.NumCaixa = QStringLiteral("0007"); }, "11"},
        {"Nº Caixa 0 matches no station, not even 0",
         [](TFiltrosConCFe& f) { f.Caixa = true; f.NumCaixa = QStringLiteral("0"); }, ""},
        {"Nº Sessão", [](TFiltrosConCFe& f) { f.Sessao = true; f.NumSessao = QStringLiteral("5"); }, "11"},
        {"Nº Série MF-e",
         [](TFiltrosConCFe& f) { f.SerieMFe = true; f.NumSerieMFe = QStringLiteral("900004020"); }, "12"},
        {"Estação different from 1",
         [](TFiltrosConCFe& f) { f.Estacao = f.EstacaoDiferente = true; f.EstacaoID = 1; }, "13,11"},
        {"UF and the start of the city",
         [](TFiltrosConCFe& f) { f.UFMunicipio = true; f.UF = QStringLiteral("SP - São Paulo"); f.Municipio = QStringLiteral("CAMP"); },
         "11"},
        {"an apostrophe is a value, never SQL",
         [](TFiltrosConCFe& f) { f.Observacao = true; f.TextoObservacao = QStringLiteral("D'AVILA"); }, "11"},
        {"DAV 555", [](TFiltrosConCFe& f) { f.Pedido = true; f.NumPedido = QStringLiteral("555"); }, "12,4"},
        {"service order 555: none",
         [](TFiltrosConCFe& f) { f.Pedido = f.PedidoOS = true; f.NumPedido = QStringLiteral("555"); }, ""},
        {"Chave de Acesso",
         [](TFiltrosConCFe& f) { f.Chave = true; f.ChaveAcesso = QStringLiteral("35261211222333000181599000040190001235712046"); },
         "11"},
        {"order by number, descending",
         [](TFiltrosConCFe& f) { f.Ordem = TFiltrosConCFe::orNumCupom; }, "13,11,12,4"},
    };
    for (const auto& c : casos) {
        TFiltrosConCFe f = Hoje();
        c.Ajustar(f);
        EXPECT_EQ(Ids(f), QLatin1String(c.Ids)) << c.Caso;
    }
}

TEST_F(TConsultaCFeTest, TotalsSumTheSameReceipts) {
    TFiltrosConCFe f = Hoje();
    f.ModeloCFe = true;
    const QList<fb::Row> totais = Consultar(SQLTotaisConCFe(*CriteriaConCFe(f)));
    ASSERT_EQ(totais.size(), 1);
    EXPECT_EQ(totais[0].value(0).value<Currency>(), Currency(60));
}

TEST_F(TConsultaCFeTest, BadFiltersAreRefusedWithAMessage) {
    const struct {
        const char* Caso;
        std::function<void(TFiltrosConCFe&)> Ajustar;
        const char* Mensagem;
    } casos[] = {
        {"UF/Município without a state", [](TFiltrosConCFe& f) { f.UFMunicipio = true; },
         "Selecione a UF para filtrar por \"UF/Município\" e tente novamente."},
        {"a blank number", [](TFiltrosConCFe& f) { f.Documento = true; },
         "Informe um número válido em \"Nº Documento\"."},
        {"letters for a number", [](TFiltrosConCFe& f) { f.Caixa = true; f.NumCaixa = QStringLiteral("7'"); },
         "Informe um número válido em \"Nº Caixa\"."},
    };
    for (const auto& c : casos) {
        TFiltrosConCFe f = Hoje();
        c.Ajustar(f);
        try {
            CriteriaConCFe(f);
            ADD_FAILURE() << c.Caso;
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem)) << c.Caso;
        }
    }
}
