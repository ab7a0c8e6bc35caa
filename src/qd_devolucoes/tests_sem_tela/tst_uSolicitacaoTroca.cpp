// Exchange and return requests: the refusals before saving, the sale's
// quantities, the history of a change and the listing by period and customer.
#include "BancoDevolucoes.h"

#include <uAppCore.h>
#include <uSolicitacaoTroca.h>

#include <gtest/gtest.h>

#include <functional>

namespace tst_uSolicitacaoTroca_impl {

class SolicitacaoTeste : public TBancoDevolucoes {
protected:
    static TSolicitacaoTroca Valida() {
        TSolicitacaoTroca s = TSolicitacaoTroca::Nova();
        s.ClienteId = 10;
        s.Motivo = QStringLiteral("DF");
        s.Itens = {{0, QStringLiteral("0010"), 1, QStringLiteral("UN")}};
        return s;
    }
    QString Recusa(const TSolicitacaoTroca& S) {
        try {
            TSolicitacaoTroca copia = S;
            copia.Gravar(Ctx);
        } catch (const uAppCore::EValidationError& e) {
            return e.Message();
        }
        return QString();
    }
};

}  // namespace tst_uSolicitacaoTroca_impl

using namespace tst_uSolicitacaoTroca_impl;

TEST_F(SolicitacaoTeste, RecusasAntesDeGravar) {
    const struct {
        std::function<void(TSolicitacaoTroca&)> Mudar;
        const char* Mensagem;
    } casos[] = {
        {[](TSolicitacaoTroca&) {}, ""},
        {[](TSolicitacaoTroca& s) { s.Status = QStringLiteral("B"); },
         "Erro: Não é possível alterar uma solicitação já baixada"},
        {[](TSolicitacaoTroca& s) { s.Status = QStringLiteral("X"); }, "Erro: Valor do campo status inválido"},
        {[](TSolicitacaoTroca& s) { s.Tipo = QStringLiteral("Z"); }, "Erro: Valor do campo tipo inválido"},
        {[](TSolicitacaoTroca& s) { s.ClienteId = 0; }, "Informe o Cliente e tente novamente"},
        {[](TSolicitacaoTroca& s) { s.Motivo = QStringLiteral("XX"); }, "Erro: Valor do campo motivo inválido"},
        {[](TSolicitacaoTroca& s) { s.Itens.clear(); }, "Erro: Nenhum item foi informado"},
        {[](TSolicitacaoTroca& s) { s.Itens.append({0, QStringLiteral("0020"), 0, QStringLiteral("UN")}); },
         "Erro: Valor do campo Qtde inválido: (0,000)."},
        // With the sale named: product 0020 went back whole, 0010 has 2 of 3 left.
        {[](TSolicitacaoTroca& s) { s.NotaVendaId = 500; }, ""},
        {[](TSolicitacaoTroca& s) {
             s.NotaVendaId = 500;
             s.Itens = {{0, QStringLiteral("0020"), 1, QStringLiteral("UN")}};
         },
         "O produto 0020 já foi devolvido por inteiro nesta venda"},
        {[](TSolicitacaoTroca& s) {
             s.NotaVendaId = 500;
             s.Itens = {{0, QStringLiteral("0010"), 2, QStringLiteral("UN")},
                        {0, QStringLiteral("0010"), 0.5, QStringLiteral("UN")}};
         },
         "A quantidade do produto 0010 (2,500) é maior do que a vendida e ainda não devolvida (2,000)"},
        {[](TSolicitacaoTroca& s) {
             s.NotaVendaId = 500;
             s.Itens = {{0, QStringLiteral("9999"), 1, QStringLiteral("UN")}};
         },
         "O produto 9999 não consta na venda informada"},
    };
    for (const auto& c : casos) {
        TSolicitacaoTroca s = Valida();
        c.Mudar(s);
        EXPECT_EQ(Recusa(s), QString::fromUtf8(c.Mensagem));
        Sessao->Rollback();  // each case on the fixture's rows alone
        Sessao->StartTransaction();
    }
}

// Two open requests on the same sale share what is left of it.
TEST_F(SolicitacaoTeste, OutrasSolicitacoesAbertasDaMesmaVendaContam) {
    TSolicitacaoTroca primeira = Valida();
    primeira.NotaVendaId = 500;
    primeira.Itens = {{0, QStringLiteral("0010"), 1.5, QStringLiteral("UN")}};
    primeira.Gravar(Ctx);
    TSolicitacaoTroca segunda = Valida();
    segunda.NotaVendaId = 500;
    EXPECT_EQ(Recusa(segunda),
              QString::fromUtf8("A quantidade do produto 0010 (1,000) é maior do que a vendida e ainda não devolvida "
                                "(0,500)"));
    // The first one edited keeps its own quantity available to itself.
    primeira.Itens[0].Qtde = 2;
    EXPECT_NO_THROW(primeira.Gravar(Ctx));
}

TEST_F(SolicitacaoTeste, HistoricoDaCriacaoEDasMudancas) {
    TSolicitacaoTroca s = Valida();
    const int id = s.Gravar(Ctx);
    EXPECT_EQ(NaSessao(QStringLiteral("select item_id, acodproduto, qtde from solicitacoes_troca_items")),
              QStringLiteral("1:0010:1"));
    s.Observacoes = QStringLiteral("LIGAR A TARDE");
    s.Gravar(Ctx);
    s.ClienteId = 11;
    s.Tipo = QStringLiteral("T");
    s.Itens.append({0, QStringLiteral("0020"), 2, QStringLiteral("UN")});
    s.Itens[0].Qtde = 3;
    s.Gravar(Ctx);
    EXPECT_EQ(s.Itens[1].ItemId, 2);
    s.Itens.removeFirst();
    s.Gravar(Ctx);
    EXPECT_EQ(NaSessao(QStringLiteral("select observacoes from solicitacoes_troca_hist where solic_troca_id = %1 "
                                      "order by id")
                           .arg(id)),
              QString::fromUtf8("LANÇAMENTO DA SOLICITAÇÃO EFETUADA. TIPO: SOLICITAÇÃO DE DEVOLUÇÃO\r\n"
                                "CLIENTE: 10-MARIA DA SILVA;"  // the reading trims the last line end
                                
                                "INCL. ITEM 001: 0010-FURADEIRA 0010 1,000 UN;"
                                "CLIENTE ALTERADO: 11-JOSE PEREIRA\r\nTIPO ALTERADO: T-SOLICITAÇÃO DE TROCA;"
                                "ALTERAÇÃO DO ITEM 001 0010-FURADEIRA 0010: QTDE ALTERADA DE 1,000 PARA 3,000;"
                                "INCL. ITEM 002: 0020-FURADEIRA 0020 2,000 UN;"
                                "EXCLUSÃO DO ITEM 001: 0010-FURADEIRA 0010"));
    Sessao->Commit();
    Executar(QStringLiteral("update solicitacoes_troca set status = 'B' where id = %1").arg(id));
    Sessao->StartTransaction();
    s.Status = QStringLiteral("A");
    EXPECT_EQ(Recusa(s), QString::fromUtf8("Erro: Não é possível alterar uma solicitação já baixada"));
}

TEST_F(SolicitacaoTeste, ListagemPorPeriodoECliente) {
    TSolicitacaoTroca a = Valida();
    a.Gravar(Ctx);
    TSolicitacaoTroca b = Valida();
    b.ClienteId = 11;
    b.Itens.append({0, QStringLiteral("0020"), 2, QStringLiteral("UN")});
    b.Gravar(Ctx);
    Sessao->Commit();
    Executar(QStringLiteral("update solicitacoes_troca set dh_lanc = '2026-11-30 18:00' where id = %1").arg(a.Id));
    Executar(QStringLiteral("update solicitacoes_troca set dh_lanc = '2026-12-01 08:00' where id = %1").arg(b.Id));
    Sessao->StartTransaction();
    const auto Ver = [this](int Cliente) {
        QStringList l;
        for (const TLinhaListagemSolicitacao& x :
             TSolicitacaoTroca::Listar(TDateTime(46357), TDateTime(46357), Cliente, Ctx))  // 01/12/2026
            l << QStringLiteral("%1/%2 %3 %4").arg(x.ClienteId).arg(x.ItemId).arg(x.Produto).arg(x.Qtde);
        return l.join(u';');
    };
    EXPECT_EQ(Ver(0), QStringLiteral("11/1 0010 1;11/2 0020 2"));
    EXPECT_EQ(Ver(10), QString());
    EXPECT_EQ(Ver(11), QStringLiteral("11/1 0010 1;11/2 0020 2"));
    EXPECT_EQ(TSolicitacaoTroca::Listar(TDateTime(46356), TDateTime(46357), 10, Ctx).size(), 1);
}
