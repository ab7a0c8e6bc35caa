// The model-1 printing tests' note: a sale of company "1" to a private
// customer with carrier, order, seller, discounts and an observation, the
// station's note printer being the capture printer.
#pragma once

#include "../../qd_nfe/tests/EmissaoNFeTeste.h"

#include <Cp1252.h>
#include <QdTelas.h>
#include <dmConfig.h>
#include <uAppCore.h>
#include <uAppCoreImpressao.h>
#include <uImpressorNF.h>
#include <uImpressoraRaw.h>

#include <QDate>
#include <QRegularExpression>
#include <QDateTime>
#include <QTime>

namespace ImpressorNFTeste {

// The station file: the note printer, and the positions a station sets
// besides the built-in ones (receivables and the amount in words between
// the header and the items).
const char* const Estacao =
    "[Estacao]\r\nID=1\r\n"
    "[ImpressoraNotasFiscais]\r\nNome_Imp_Padrao=Captura\r\n"
    "[Nota Fiscal]\r\nDeltaX=2\r\nDeltaY=-2\r\n";

const char* const EstacaoDuplicatas =
    "ItensPorPagina=2\r\nLinhaPrimeiroItem=25\r\nImprimeDuplicatas=1\r\nImprimeVrExtenso=1\r\n"
    "Dp_Col1_Num=20,0,12,1,1,0,0\r\nDp_Col1_Venc=20,14,0\r\nDp_Col1_Valor=20,24,10,1,1,0,1\r\n"
    "Dp_Col2_Num=20,40,12,1,1,0,0\r\nDp_Col2_Venc=20,54,0\r\nDp_Col2_Valor=20,64,10,1,1,0,1\r\n"
    "VrExtenso=22,0,100\r\n";

class TImpressorNFTest : public TEmissaoNFeTeste {
protected:
    TImpressorNFTest() {
        DefinirEstacao(QString());
        TUtilitariosImpressao::SetListaImpressoras([] { return QStringList{QStringLiteral("Captura")}; });
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, limprime_nobs) values "
                                "(1, '01', 'VENDA', 'T') matching (id)"));
        Executar(QStringLiteral("update or insert into ultimos_numeros (acodempresa, ult_form_nf, ult_selo_fiscal) "
                                "values ('1', 100, 5000) matching (acodempresa)"));
        Parametro(QStringLiteral("alinhacomv1 = 'PRODUTO COM REDUCAO DE BASE', alinhacomv2 = 'ICMS RECOLHIDO POR ST', "
                                 "serie_selo = 'B'"));
        Executar(QStringLiteral("update produtos set adescricao = 'PARAFUSO M6 ZINCADO', class_fiscal = '73181500', "
                                "asituacaotrib = '000', aunidade = 'UN', nobs_nota = '1' where acodproduto = '0001'"));
        // The same code in another company: still one line.
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
        NovoProduto(QStringLiteral("0002"), {{QStringLiteral("adescricao"), QStringLiteral("ARAME RECOZIDO")},
                                             {QStringLiteral("aunidade"), QStringLiteral("KG")},
                                             {QStringLiteral("asituacaotrib"), QStringLiteral("060")}});
        NovoProduto(QStringLiteral("0003"), {{QStringLiteral("adescricao"), QStringLiteral("TINTA ACRÍLICA BRANCA 18L")},
                                             {QStringLiteral("aunidade"), QStringLiteral("LT")},
                                             {QStringLiteral("asituacaotrib"), QStringLiteral("010")},
                                             {QStringLiteral("nobs_nota"), QStringLiteral("2")}});
        NovoFornecedor(40, QStringLiteral("TRANSPORTES RAPIDO LTDA"),
                       {{QStringLiteral("atipocadastro"), QStringLiteral("T")},
                        {QStringLiteral("acgc"), QStringLiteral("45987654000110")},
                        {QStringLiteral("acgf"), QStringLiteral("112233445566")},
                        {QStringLiteral("aendereco"), QStringLiteral("ROD ANHANGUERA KM 20")},
                        {QStringLiteral("acidade"), QStringLiteral("OSASCO")},
                        {QStringLiteral("auf"), QStringLiteral("SP")}});
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, acodempresa) values (3, 'JOAO "
                                "VENDEDOR', '1')"));
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, cliente_id) values "
                                "(14500, 14500, 'V', 'F', '1', 1)"));
        NovaNota({{QStringLiteral("modelo"), QStringLiteral("01")},
                  {QStringLiteral("documento"), QStringLiteral("000777")},
                  {QStringLiteral("tipo_nota_id"), 1},
                  {QStringLiteral("anomecliente"), QString::fromUtf8("MARIA DA SILVA ÁVILA")},
                  {QStringLiteral("acgc"), QStringLiteral("123.456.789-09")},
                  {QStringLiteral("afone"), QStringLiteral("(11) 98888-7777")},
                  {QStringLiteral("dentsaid"), QDateTime(QDate(2026, 12, 14), QTime(8, 15))},
                  {QStringLiteral("transportador_id"), 40},
                  {QStringLiteral("frete"), QStringLiteral("0")},
                  {QStringLiteral("volumes"), 2},
                  {QStringLiteral("volumes_esp"), QStringLiteral("CAIXA")},
                  {QStringLiteral("npeso_bruto"), 21.5},
                  {QStringLiteral("npeso_liq"), 20},
                  {QStringLiteral("pedido_id"), 14500},
                  {QStringLiteral("acodvendedor"), 3},
                  {QStringLiteral("ntotal"), 243.5},
                  {QStringLiteral("nvalordesc"), 2},
                  {QStringLiteral("ntotdescit"), 1.5},
                  {QStringLiteral("base_icms_normal"), 100},
                  {QStringLiteral("vr_icms_normal"), 18},
                  {QStringLiteral("valor_frete"), 10},
                  {QStringLiteral("valor_ipi"), 5},
                  {QStringLiteral("valor_contabil"), 256.5},
                  {QStringLiteral("aobservacao"), QStringLiteral("ENTREGAR NA PORTARIA DOS FUNDOS")}});
        Executar(QStringLiteral("update notas set limpresso = 'F' where id = 500"));
    }
    ~TImpressorNFTest() override { TUtilitariosImpressao::SetListaImpressoras({}); }

    // The station file with the extra "Nota Fiscal" keys.
    void DefinirEstacao(const QString& Extra) {
        QdTeste::GravarArquivo(ArquivoConfig, QByteArray(Estacao) + Extra.toLatin1());
        LiberarLocalConfig();
    }
    // The one-page note: two goods lines (the second in kilograms, 5 % IPI).
    void DuasLinhas() {
        NovoItem(1, {{QStringLiteral("nfator_red"), 0.6}, {QStringLiteral("tributacao"), QStringLiteral("T")}});
        NovoItem(2, {{QStringLiteral("acodproduto"), QStringLiteral("0002")},
                     {QStringLiteral("aunidade"), QStringLiteral(" kg ")},
                     {QStringLiteral("nqtde"), 12.5},
                     {QStringLiteral("npreco"), 11.08},
                     {QStringLiteral("npercipi"), 5},
                     {QStringLiteral("nvalordesc"), 1.5},
                     {QStringLiteral("tributacao"), QStringLiteral("F")}});
    }
    // Five lines, two a page: observations on the first page's and the
    // last page's items; three receivables.
    void CincoLinhas() {
        DefinirEstacao(QString::fromLatin1(EstacaoDuplicatas));
        const char* produtos[] = {"0001", "0002", "0002", "0002", "0003"};
        for (int i = 0; i < 5; ++i)
            NovoItem(i + 1, {{QStringLiteral("acodproduto"), QLatin1String(produtos[i])},
                             {QStringLiteral("nfator_red"), 1},
                             {QStringLiteral("tributacao"), QStringLiteral("T")}});
        Duplicatas();
    }
    // Three receivables of 85,50 of the note, a month apart.
    void Duplicatas() {
        for (int i = 0; i < 3; ++i)
            NovaLinha(QStringLiteral("contasreceber"),
                      {{QStringLiteral("id"), 900 + i},
                       {QStringLiteral("acodempresa"), QStringLiteral("1")},
                       {QStringLiteral("documento"), QStringLiteral("000777")},
                       {QStringLiteral("desdobramento"), QString(QChar(u'A' + i))},
                       {QStringLiteral("data_emissao"), QDate(2026, 12, 13)},
                       {QStringLiteral("data_vencto"), QDate(2027, 1, 12).addDays(30 * i)},
                       {QStringLiteral("valor_nominal"), 85.5},
                       {QStringLiteral("venda_id"), 500}},
                      {});
    }
    void Imprimir(int Nota = 500) {
        IImpressorNFPtr impressor = TImpressorNF1Factory::CriarImpressor();
        impressor->Imprimir(Nota, 1);
    }
    // form_ini, form_fin, selo, selo_fin and limpresso of the note, then
    // the two counters.
    QString Numeros() {
        return Linhas(QStringLiteral("select form_ini, form_fin, selo, selo_fin, limpresso from notas where id = 500")) +
               u'|' + Linhas(QStringLiteral("select ult_form_nf, ult_selo_fiscal from ultimos_numeros where "
                                            "acodempresa = '1'"));
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    TCapturaImpressao Impressao;
};

}  // namespace ImpressorNFTeste
