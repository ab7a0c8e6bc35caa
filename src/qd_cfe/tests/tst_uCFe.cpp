#include <uCFe.h>

#include "CFeExemplo.h"

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

using namespace uCFe;

namespace tst_uCFe_impl {

std::unique_ptr<TCFe> Novo() { return TCFeFactory::CriarCFe(QStringLiteral("0.08"), QString(), QString(), false); }

}  // namespace tst_uCFe_impl

using namespace tst_uCFe_impl;

TEST(TCFe, NewDocumentHoldsTheDefaults) {
    const auto cfe = Novo();
    EXPECT_EQ(cfe->infCFe.versao, u"0");
    EXPECT_EQ(cfe->infCFe.versaoDadosEnt, u"0");
    EXPECT_EQ(cfe->infCFe.versaoSB, u"0");
    EXPECT_TRUE(cfe->infCFe.Id.isEmpty());
    EXPECT_EQ(cfe->ide.tpAmb, taHomologacao);
    EXPECT_EQ(cfe->Emit.cRegTrib, rtSimplesNacional);
    EXPECT_EQ(cfe->Emit.cRegTribISSQN, riNenhum);
    EXPECT_EQ(cfe->Emit.indRatISSQN, raSim);
    EXPECT_EQ(cfe->det.Count(), 0);
    EXPECT_EQ(cfe->pgto.Count(), 0);
    EXPECT_EQ(cfe->pgto.vTroco, Currency());

    const TDetCollectionItem& item = cfe->det.Add();
    EXPECT_EQ(item.nItem, 0);
    EXPECT_EQ(item.prod.indRegra, rcArredondamento);
    EXPECT_EQ(item.imposto.ISSQN.indIncFisc, ifNao);
    EXPECT_EQ(item.imposto.ICMS.Orig, orig0);
    EXPECT_EQ(item.imposto.ICMS.CST, cstICMS00);
    EXPECT_EQ(item.imposto.ICMS.CSOSN, csosnVazio);
    EXPECT_EQ(item.imposto.PIS.CST, cstPIS01);
    EXPECT_EQ(cfe->pgto.Add().cMP, mp01);
}

TEST(Tide, SetDataEmissaoAndSetHoraEmissaoKeepTheOtherHalf) {
    Tide ide;
    ide.DataHoraEmissao = EncodeDate(2024, 3, 15) + double(EncodeTime(10, 30, 0, 0));
    ide.SetDataEmissao(EncodeDate(2024, 4, 1) + double(EncodeTime(23, 59, 0, 0)));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), ide.DataHoraEmissao), u"01/04/2024 10:30");
    ide.SetHoraEmissao(EncodeDate(2000, 1, 1) + double(EncodeTime(8, 0, 0, 0)));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), ide.DataHoraEmissao), u"01/04/2024 08:00");
}

TEST(TInfAdic, SetinfCplJoinsLinesWithSemicolonAndSanitises) {
    TInfAdic infAdic;
    infAdic.SetinfCpl(QStringLiteral("Obrigado pela preferência\r\nTroca & devolução"));
    EXPECT_EQ(infAdic.infCpl(), u"Obrigado pela preferencia;Troca &amp; devolucao");
}

TEST(TCFe, LimparVendaKeepsTheSetupAndDropsTheSale) {
    const auto cfe = Novo();
    CFeExemplo::Preencher(*cfe);
    cfe->Signature.SignatureValue = QStringLiteral("assinado");
    cfe->LimparVenda();
    EXPECT_EQ(cfe->Emit.CNPJ, u"11222333000181");
    EXPECT_EQ(cfe->Emit.xNome(), u"COMERCIO QUINDORA LTDA");
    EXPECT_EQ(cfe->infCFe.Id, CFeExemplo::Chave);
    EXPECT_EQ(cfe->ide.numeroCaixa, 7);
    EXPECT_EQ(cfe->ide.signAC, u"SGR-SAT SISTEMA+DE/GESTAO=");
    EXPECT_EQ(cfe->ide.nCFe, 0);
    EXPECT_EQ(cfe->ide.DataHoraEmissao, TDateTime());
    EXPECT_EQ(cfe->det.Count(), 0);
    EXPECT_EQ(cfe->pgto.Count(), 0);
    EXPECT_EQ(cfe->pgto.vTroco, Currency());
    EXPECT_EQ(cfe->total.vCFe, Currency());
    EXPECT_TRUE(cfe->dest.CNPJ.isEmpty());
    EXPECT_TRUE(cfe->entrega.Vazio());
    EXPECT_TRUE(cfe->infAdic.infCpl().isEmpty());
    EXPECT_EQ(cfe->infAdic.obsFisco.Count(), 0);
    EXPECT_TRUE(cfe->Signature.SignatureValue.isEmpty());

    cfe->Limpar();
    EXPECT_TRUE(cfe->Emit.CNPJ.isEmpty());
    EXPECT_EQ(cfe->ide.numeroCaixa, 0);
    EXPECT_TRUE(cfe->infCFe.Id.isEmpty());
}
