// The AC Fiscal lines as the package reads them: golden lines written from
// the layout's record tables (position by position), the file's bytes, the
// closing count, and values that must never add a field or a line.
#include <QdTesting.h>
#include <SysUtils.h>
#include <uExportadorACFiscal.h>

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

using namespace ACFiscal;

namespace tst_uExportadorACFiscal_impl {

const char* const Chave = "35261212345678000199550010000001231000001234";

QString N(int Quantos) { return QString(Quantos, QLatin1Char('|')); }  // Quantos empty fields
QString Zeros(int Quantos) { return QStringLiteral("|0.00").repeated(Quantos); }

template <class R>
using TEscrever = void (TExportadorACFiscal::*)(const R&, QIODevice&);

// One record written alone: its line without the CR LF.
template <class R>
QString Linha(TEscrever<R> Escrever, const R& Registro) {
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    TExportadorACFiscal e;
    (e.*Escrever)(Registro, b);
    const QByteArray bytes = b.data();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 1);
    return QString::fromLatin1(bytes.chopped(2));
}

// A case's line: a record as Preencher fills it, written alone.
template <class R>
std::function<QString()> Gravado(TEscrever<R> Escrever, std::type_identity_t<void (*)(R&)> Preencher) {
    return [=] {
        R r;
        Preencher(r);
        return Linha(Escrever, r);
    };
}

void NotaComDoisItens(TRegistroNFM& n) {
    n.Estabelecimento = 7;
    n.Operacao = QStringLiteral("S");
    n.Especie = QStringLiteral("NFE");
    n.EmissaoPropria = true;
    n.AIDF = QStringLiteral("123");  // not a model-1 note: left out
    n.Serie = QStringLiteral("1");
    n.Numero = QStringLiteral("000000123");
    n.FormularioInicial = QStringLiteral("5");
    n.DataEmissao = EncodeDate(2026, 12, 10) + 14.5 / 24;
    n.Situacao = QStringLiteral("0");
    n.DataEntradaSaida = EncodeDate(2026, 12, 11);
    n.CodigoParticipante = 2015;
    n.ValorProdutos = Currency(112.5);
    n.ValorFrete = Currency(10.5);
    n.ValorDesconto = Currency(5);
    n.ValorDocumento = Currency(118);
    n.QuantidadeTotal = 5;
    n.Fatura = QStringLiteral("N");
    n.ValorContabil = Currency(118);
    n.ValorContabil2 = Currency(118);
    n.Observacao = QStringLiteral("Venda balcao");
    n.ChaveAcesso = QString::fromLatin1(Chave);
    n.CFOP = QStringLiteral("5102");
    n.Hora = QStringLiteral("14:30:00");

    TRegistroPNM& a = n.Itens.Novo();
    a.LucroRealOuPresumido = true;
    a.CodigoProduto = QStringLiteral("0001");
    a.CFOP = QStringLiteral("5102");
    a.OrigemMercadoria = QStringLiteral("0");
    a.CSTICMS = QStringLiteral("00");
    a.Unidade = QStringLiteral("UN");
    a.Quantidade = 2;
    a.ValorTotal = Currency(100);
    a.TributacaoICMS = QStringLiteral("1");
    a.BaseICMS = Currency(100);
    a.AliquotaICMS = 18;
    a.ClasseCSTICMS = QStringLiteral("0");
    a.ClasseCSTIPI = QStringLiteral("3");
    a.CSTIPI = QStringLiteral("99");
    a.CSTCOFINS = QStringLiteral("01");
    a.CSTPIS = QStringLiteral("01");
    a.BaseCOFINS = Currency(100);
    a.BasePIS = Currency(100);
    a.ValorFrete = Currency(10.5);
    a.ValorDesconto = Currency(5);
    a.ValorContabil = Currency(105.5);

    TRegistroPNM& b = n.Itens.Novo();
    b.OptanteSimples = true;
    b.CodigoProduto = QStringLiteral("0002");
    b.CFOP = QStringLiteral("5405");
    b.OrigemMercadoria = QStringLiteral("0");  // inside the simplified regime: not written
    b.CSTICMS = QStringLiteral("50");
    b.Unidade = QStringLiteral("KG");
    b.Quantidade = 2.5;
    b.ValorTotal = Currency(12.5);
    b.TributacaoICMS = QStringLiteral("3");
    b.ClasseCSTICMS = QStringLiteral("0");
    b.ClasseCSTIPI = QStringLiteral("3");
    b.CSTIPI = QStringLiteral("99");
    b.CSTCOFINS = QStringLiteral("99");  // without real or presumed profit: no CST; "99": no base
    b.CSTPIS = QStringLiteral("99");
    b.BaseCOFINS = Currency(12.5);
    b.BasePIS = Currency(12.5);
    b.ValorContabil = Currency(12.5);
    b.OrigemMercadoriaSN = QStringLiteral("0");
    b.CSOSN = QStringLiteral("500");
}

// The tail of a PNM line after position 49: constants, the other costs, fuel, DIFAL.
QString CaudaPNM() {
    return QStringLiteral("|1") + N(3) + QStringLiteral("|1") + N(6) + QStringLiteral("|0.00|") +
           QStringLiteral("|0") + N(5) + N(1) + N(4) + QStringLiteral("|0.00|") + Zeros(4);
}

struct TCaso {
    const char* Nome;
    std::function<QString()> Gerar;
    QString Esperada;
    int Campos;
};

class TLinhasTest : public ::testing::TestWithParam<int> {};

const std::vector<TCaso>& Casos() {
    static const std::vector<TCaso> casos = {
        {"CAB",
         Gravado<TRegistroCAB>(&TExportadorACFiscal::EscreverCAB, [](TRegistroCAB& r) {
             r.VersaoLayout = QStringLiteral("111");
             r.NomeSistema = QStringLiteral("Quindora - Sistema de Controle Comercial");
             r.DataGeracao = EncodeDate(2026, 12, 16) + 0.4;
             r.NomeEmpresa = QStringLiteral("  Loja Modelo ");
             r.DataInicial = EncodeDate(2026, 12, 1);
             r.DataFinal = EncodeDate(2026, 12, 31);
             r.Comentario = QStringLiteral("Dezembro");
         }),
         QStringLiteral("CAB|111|Quindora - Sistema de Controle Comercial|20261216|Loja Modelo|20261201|20261231|"
                        "Dezembro|N"),
         8},
        {"PAR",
         Gravado<TRegistroPAR>(&TExportadorACFiscal::EscreverPAR, [](TRegistroPAR& r) {
             r.Codigo = 2015;
             r.Nome = QString(70, QLatin1Char('x'));
             r.UF = QStringLiteral("SP");
             r.CNPJCPF = QStringLiteral("12.345.678/0001-99");
             r.InscricaoEstadual = QStringLiteral("110.042.490.114");
             r.Endereco = QStringLiteral("Rua A");
             r.Numero = 100;
             r.Bairro = QStringLiteral("Centro");
             r.CEP = QStringLiteral("01001000");
             r.CodigoMunicipio = QStringLiteral("50308");
             r.CodigoPais = QStringLiteral("1058");
             r.IndicadorIE = QStringLiteral("1");
             r.Email = QStringLiteral("a@b.com");
         }),
         QStringLiteral("PAR|2015|") + QString(60, QLatin1Char('x')) +
             QStringLiteral("|SP|12345678000199|110042490114|"          // 3-6
                            "|N|N|N|N|N|N|N|N|35|Rua A|100||1|Centro|01001000|50308"  // 7-22
                            "||||N|||1058|N|1|a@b.com|N|N|"),           // 23-35
         35},
        {"UND",
         Gravado<TRegistroUND>(&TExportadorACFiscal::EscreverUND, [](TRegistroUND& r) {
             r.Unidade = QStringLiteral("UNIDAD8X");
             r.Descricao = QStringLiteral("Unidade");
         }),
         QStringLiteral("UND|UNIDAD|Unidade"), 2},
        {"PRO",
         Gravado<TRegistroPRO>(&TExportadorACFiscal::EscreverPRO, [](TRegistroPRO& r) {
             r.Codigo = QStringLiteral("0001");
             r.Descricao = QStringLiteral("Arroz 5kg");
             r.CodigoEstab = QStringLiteral("0001");
             r.NCM = QStringLiteral("100630210000");
             r.Unidade = QStringLiteral("UN");
             r.IndicadorUnidade = QStringLiteral("08");
             r.CodigoUnidade = QStringLiteral("29");
             r.NCMReduzido = QStringLiteral("100630210000");
             r.Grupo = QStringLiteral("001");
             r.Genero = QStringLiteral("10");
             r.CodigoBarras = QStringLiteral("7891234567895");
             r.Inativo = QStringLiteral("N");
             r.AliquotaICMS = 7.6;
             r.CEST = QStringLiteral("1234567");
         }),
         QStringLiteral("PRO|0001|Arroz 5kg|0001|100630210000|UN|08|29|1006302100|001|10|7891234567895|0.00") +
             N(10) + QStringLiteral("|N") + N(12) + QStringLiteral("|7.6|N||") + QStringLiteral("|1234567"),
         40},
        {"OUM",
         Gravado<TRegistroOUM>(&TExportadorACFiscal::EscreverOUM, [](TRegistroOUM& r) {
             r.CodigoProduto = QStringLiteral("0001");
             r.Unidade = QStringLiteral("CX");
             r.FatorConversao = 12;
             r.CodigoBarras = QStringLiteral("7891234567895");
         }),
         QStringLiteral("OUM|0001|CX|12.000|7891234567895"), 4},
        {"NFM",
         Gravado<TRegistroNFM>(&TExportadorACFiscal::EscreverNFM, NotaComDoisItens),
         QStringLiteral("NFM|0007|S|NFE|S||1||000000123|||20261210|0") +           // 1-12
             QStringLiteral("|20261211|2015|N") + N(9) +                            // 13-24
             QStringLiteral("|112.50|10.50|0.00|0.00|0.00||0.00|0.00|0.00|5.00|118.00|5") +  // 25-36
             N(3) +                                                                  // 37-39: an exit
             QStringLiteral("|0.00|0.00||N") + N(4) + QStringLiteral("|N|||118.00|118.00") +  // 40-52
             Zeros(10) + QStringLiteral("|N|Venda balcao|0.00") +                   // 53-65
             QStringLiteral("|") + QLatin1String(Chave) + QStringLiteral("|0.00|0.00||5102||") +  // 66-72
             QStringLiteral("|14:30:00") + N(5) + QStringLiteral("|S|2") + N(3) + QStringLiteral("|N|0.00"),
         85},
        {"NFM cancelada",
         Gravado<TRegistroNFM>(&TExportadorACFiscal::EscreverNFM, [](TRegistroNFM& r) {
             NotaComDoisItens(r);
             r.Cancelada = true;
             r.Numero = QStringLiteral("000000124");
             r.Situacao = QStringLiteral("1");
             r.JustificativaCancelamento = QStringLiteral("Erro de digitacao");
         }),
         QStringLiteral("NFM|0007|S|NFE|S||1||000000124|||20261210|1") + N(24) + N(3) + N(26) +
             QStringLiteral("|") + QLatin1String(Chave) + QStringLiteral("||0.00|Erro de digitacao|5102||") +
             QStringLiteral("|14:30:00") + N(5) + QStringLiteral("|S|2") + N(3) + QStringLiteral("|N|0.00"),
         85},
        {"PNM",
         [] {
             TRegistroNFM n;
             NotaComDoisItens(n);
             return Linha(&TExportadorACFiscal::EscreverPNM, n.Itens.Itens(0));
         },
         QStringLiteral("PNM|0001|5102||0|00|UN|2.00|100.000|0.00|1|100.00|18.00|0.00|0.00|0|1") + Zeros(6) +
             Zeros(8) + QStringLiteral("|3|0.00|0.00|0.00|99|01|01|100.00|100.00|10.50|0.00|5.00|105.50") +
             N(2) + N(2) + N(2) + CaudaPNM(),
         79},
        {"PNM do Simples",
         [] {
             TRegistroNFM n;
             NotaComDoisItens(n);
             return Linha(&TExportadorACFiscal::EscreverPNM, n.Itens.Itens(1));
         },
         QStringLiteral("PNM|0002|5405|||") + QStringLiteral("|KG|2.50|12.500|0.00|3|0.00|0.00|0.00|0.00|0|1") +
             Zeros(6) + Zeros(8) + QStringLiteral("|3|0.00|0.00|0.00|99") + N(4) +
             QStringLiteral("|0.00|0.00|0.00|12.50") + N(4) + QStringLiteral("|0|500") + CaudaPNM(),
         79},
        {"INM",
         Gravado<TRegistroINM>(&TExportadorACFiscal::EscreverINM, [](TRegistroINM& r) {
             r.ValorContabil = Currency(155.5);
             r.UF = QStringLiteral("SP");
             r.CFOP = QStringLiteral("5102");
             r.BaseICMS = Currency(100);
             r.AliquotaICMS = 18;
             r.ValorICMS = Currency(18);
             r.OrigemMercadoria = QStringLiteral("0");
             r.CSTICMS = QStringLiteral("00");
             r.CSTIPI = QStringLiteral("99");
         }),
         QStringLiteral("INM|155.50|SP|5102||100.00|18.00|18.00|0.00|0.00|0.00|0.00|0.00|0.00|||||0|00|||99|N|N"),
         24},
        {"DNM",
         Gravado<TRegistroDNM>(&TExportadorACFiscal::EscreverDNM, [](TRegistroDNM& r) {
             r.BaseICMS = Currency(100);
             r.AliquotaICMS = 12;
             r.AliquotaInterna = 18;
         }),
         QStringLiteral("DNM|100.00|12.00|18.00"), 3},
        {"SNM",
         Gravado<TRegistroSNM>(&TExportadorACFiscal::EscreverSNM, [](TRegistroSNM& r) {
             r.Valor = Currency(50);
             r.Base = Currency(50);
             r.Aliquota = 18;
         }),
         QStringLiteral("SNM|1|50.00|0.00|50.00|18.00|0.00|0.00"), 7},
        {"SVN",
         Gravado<TRegistroSVN>(&TExportadorACFiscal::EscreverSVN, [](TRegistroSVN& r) {
             r.Entrada = true;
             r.LucroRealOuPresumido = true;
             r.CodigoServico = QStringLiteral("0107");
             r.ValorServico = Currency(200);
             r.BaseISS = Currency(200);
             r.AliquotaISS = 5;
             r.ValorISS = Currency(10);
             r.CSTCOFINS = QStringLiteral("50");
             r.BaseCOFINS = Currency(200);
             r.CSTPIS = QStringLiteral("50");
             r.BasePIS = Currency(200);
         }),
         QStringLiteral("SVN|0107|200.00|200.00|5.00|10.00|50|200.00|50|200.00||0.00"), 11},
        {"TSN",
         Gravado<TRegistroTSN>(&TExportadorACFiscal::EscreverTSN, [](TRegistroTSN& r) {
             r.BaseISS = Currency(200);
             r.CodigoAtividade = QStringLiteral("123");
             r.AliquotaISS = 5;
             r.ValorServicos = Currency(200);
             r.UF = QStringLiteral("SP");
             r.CodigoMunicipio = QStringLiteral("50308");
         }),
         QStringLiteral("TSN|200.00||123|1|5.00|200.00|SP|50308|||"), 11},
        {"NVC",
         Gravado<TRegistroNVC>(&TExportadorACFiscal::EscreverNVC, [](TRegistroNVC& r) {
             r.Estabelecimento = 7;
             r.Serie = QStringLiteral("D");
             r.Subserie = QStringLiteral("1");
             r.Numero = QStringLiteral("321");
             r.DataEmissao = EncodeDate(2026, 12, 5);
             r.DataSaida = EncodeDate(2026, 12, 5);
             r.ValorProdutos = Currency(80);
             r.QuantidadeTotal = 4;
             r.Fatura = QStringLiteral("P");
             r.NumeroECF = QStringLiteral("001");
             r.NumeroCupom = QStringLiteral("321");
             r.ValorContabil = Currency(80);
             r.ValorContabil2 = Currency(80);
         }),
         QStringLiteral("NVC|0007||D|1|321||||20261205|N|20261205|80.00|0.00|4|P|001|321|80.00|80.00") + Zeros(6) +
             QStringLiteral("||"),
         27},
        {"NVC cancelada",
         Gravado<TRegistroNVC>(&TExportadorACFiscal::EscreverNVC, [](TRegistroNVC& r) {
             r.Estabelecimento = 7;
             r.Serie = QStringLiteral("D");
             r.Subserie = QStringLiteral("1");
             r.Numero = QStringLiteral("322");
             r.DataEmissao = EncodeDate(2026, 12, 6);
             r.Cancelada = true;
             r.ValorContabil = Currency(80);
             r.CodigoCliente = QStringLiteral("77");
         }),
         QStringLiteral("NVC|0007||D|1|322||||20261206|S") + N(16) + QStringLiteral("|77"), 27},
        {"PNC",
         Gravado<TRegistroPNC>(&TExportadorACFiscal::EscreverPNC, [](TRegistroPNC& r) {
             r.Entrada = true;
             r.LucroRealOuPresumido = true;
             r.CodigoProduto = QStringLiteral("0003");
             r.CFOP = QStringLiteral("5102");
             r.OrigemMercadoria = QStringLiteral("0");
             r.CSTICMS = QStringLiteral("00");
             r.Unidade = QStringLiteral("UN");
             r.Quantidade = 4;
             r.ValorLiquido = Currency(80);
             r.TributacaoICMS = QStringLiteral("1");
             r.BaseICMS = Currency(80);
             r.AliquotaICMS = 18;
             r.BaseCOFINS = Currency(80);
             r.BasePIS = Currency(80);
             r.CSTCOFINS = QStringLiteral("04");  // an entry: the nature is written for 04 ...
             r.CSTPIS = QStringLiteral("01");     // ... and not for 01
             r.NaturezaReceitaCOFINS = QStringLiteral("306");
             r.NaturezaReceitaPIS = QStringLiteral("306");
         }),
         QStringLiteral("PNC|0003|5102|0|00|UN|4.00|80.00|1|80.00|18.00|80.00|80.00|04|01|306|"), 16},
        {"IVC",
         Gravado<TRegistroIVC>(&TExportadorACFiscal::EscreverIVC, [](TRegistroIVC& r) {
             r.UF = QStringLiteral("SP");
             r.CFOP = QStringLiteral("5102");
             r.ValorContabil = Currency(80);
             r.BaseICMS = Currency(80);
             r.AliquotaICMS = 18;
             r.ValorICMS = Currency(14.4);
         }),
         QStringLiteral("IVC|SP|5102|80.00|80.00|18.00|14.40|0.00|0.00|||"), 11},
        {"CFC",
         Gravado<TRegistroCFC>(&TExportadorACFiscal::EscreverCFC, [](TRegistroCFC& r) {
             r.Estabelecimento = 7;
             r.DataMovimento = EncodeDate(2026, 12, 10);
             r.NumeroECF = QStringLiteral("001");
             r.ContadorOrdemOperacao = QStringLiteral("000123");
             r.COOInicial = QStringLiteral("000010");
             r.COOFinal = QStringLiteral("000020");
             r.ContadorReducaoZ = QStringLiteral("000045");
             r.ContadorReinicioOperacao = QStringLiteral("000002");
             r.VendaBrutaDia = Currency(1000);
             r.GrandeTotal = Currency(123456.78);
             r.CancelamentosICMS = Currency(10);
             r.DescontosICMS = Currency(5);
             r.SubstituicaoTributariaICMS = Currency(100);
             r.IsentasICMS = Currency(50);
             r.NaoIncidenciaICMS = Currency(20);
         }),
         QStringLiteral("CFC|0007|20261210|001|000123|000010|000020|000045|000002|1000.00|123456.78|10.00|5.00|"
                        "100.00|50.00|20.00|0.00|N") +
             N(5) + Zeros(8) +
             QStringLiteral("|Atencao: dados parciais, pois o sistema nao gera Mapa Resumo|N|0.00|0007|"),
         35},
        {"CCF",
         Gravado<TRegistroCCF>(&TExportadorACFiscal::EscreverCCF, [](TRegistroCCF& r) {
             r.Numero = QStringLiteral("000015");
             r.Situacao = QStringLiteral("0");
         }),
         QStringLiteral("CCF|000015|0.00|0.00||0|0.00") + N(22), 28},
        {"PCC",
         Gravado<TRegistroPCC>(&TExportadorACFiscal::EscreverPCC, [](TRegistroPCC& r) {
             r.LucroRealOuPresumido = true;
             r.CodigoProduto = QStringLiteral("0001");
             r.Quantidade = 2.5;
             r.Unidade = QStringLiteral("UN");
             r.ValorTotal = Currency(25);
             r.CFOP = QStringLiteral("5102");
             r.TributacaoICMS = QStringLiteral("0");
             r.BaseICMS = Currency(22);
             r.AliquotaICMS = 18;
             r.BaseCOFINS = Currency(22);
             r.BasePIS = Currency(22);
             r.OrigemMercadoria = QStringLiteral("0");
             r.CSTICMS = QStringLiteral("00");
             r.CSTPIS = QStringLiteral("01");
             r.CSTCOFINS = QStringLiteral("01");
             r.ValorDesconto = Currency(3);
             r.ValorLiquido = Currency(22);
             r.AliquotaCOFINS = 7.6;
             r.ValorCOFINS = Currency(1.67);
             r.AliquotaPIS = 1.65;
             r.ValorPIS = Currency(0.36);
         }),
         QStringLiteral("PCC|0001|2.500|UN|25.00|5102|0|22.00|18.00|22.00|22.00|0|00|01|01|||0.00|3.00|22.00|1|"
                        "7.60|0.00|1.67|1|1.65|0.00|0.36|0.00||"),
         30},
        {"ICF",
         Gravado<TRegistroICF>(&TExportadorACFiscal::EscreverICF, [](TRegistroICF& r) {
             r.ValorContabil = Currency(100);
             r.UF = QStringLiteral("SP");
             r.CFOP = QStringLiteral("5102");
             r.BaseICMS = Currency(100);
             r.AliquotaICMS = 7;
             r.ValorICMS = Currency(7);
             r.OrigemMercadoria = QStringLiteral("0");
             r.CSTICMS = QStringLiteral("00");
         }),
         QStringLiteral("ICF|100.00|SP|5102|100.00|7.00|7.00|0.00|0.00||||0|00|||N|N||"), 19},
        {"IIV",
         Gravado<TRegistroIIV>(&TExportadorACFiscal::EscreverIIV, [](TRegistroIIV& r) {
             r.Estabelecimento = 7;
             r.DataInventario = EncodeDate(2025, 12, 31);
             r.CodigoProduto = QStringLiteral("0001");
             r.Quantidade = 2.5;
             r.Unidade = QStringLiteral("UN");
             r.ValorUnitario = Currency(12.3456);
         }),
         QStringLiteral("IIV|0007|20251231|0001|2.50|UN|12.35|||") + Zeros(4), 13},
        {"CTC",
         Gravado<TRegistroCTC>(&TExportadorACFiscal::EscreverCTC, [](TRegistroCTC& r) {
             r.UFEmpresa = QStringLiteral("CE");
             r.Estabelecimento = 7;
             r.Operacao = QStringLiteral("E");
             r.Especie = QStringLiteral("CTE");
             r.Serie = QStringLiteral("1");
             r.Numero = QStringLiteral("4567");
             r.DataEmissao = EncodeDate(2026, 12, 3);
             r.DataPrestacao = EncodeDate(2026, 12, 3);
             r.ModalidadeFrete = QStringLiteral("C");
             r.Remetente = QStringLiteral("1042");
             r.CFOP = QStringLiteral("1353");
             r.ValorTotal = Currency(150);
             r.BaseCalculo = Currency(150);
             r.AliquotaICMS = 12;
             r.ValorICMS = Currency(18);
             r.UF = QStringLiteral("CE");
             r.CodigoMunicipio = QStringLiteral("04400");
             r.CST = QStringLiteral("00");
             r.ChaveAcesso = QString::fromLatin1(Chave);
         }),
         QStringLiteral("CTC|0007|E|CTE||1||4567||20261203||20261203|C|1042||1353|150.00|150.00|12.00|18.00|0.00|"
                        "0.00|CE|04400") +
             N(12) + QStringLiteral("|N|0.00|0.00|0.00") + N(12) + QStringLiteral("||") + QStringLiteral("|00|") +
             QLatin1String(Chave) + N(7),
         62},
        {"NCT",
         Gravado<TRegistroNCT>(&TExportadorACFiscal::EscreverNCT, [](TRegistroNCT& r) {
             r.Especie = QStringLiteral("NFE");
             r.Serie = QStringLiteral("1");
             r.Numero = QStringLiteral("123");
             r.DataEmissao = EncodeDate(2026, 12, 1);
             r.ValorContabil = Currency(155.5);
             r.ChaveAcesso = QString::fromLatin1(Chave);
         }),
         QStringLiteral("NCT|NFE|1||123|20261201|155.50|") + QLatin1String(Chave), 7},
    };
    return casos;
}

TEST_P(TLinhasTest, EachRecordMatchesItsGoldenLineFieldByField) {
    const TCaso& c = Casos().at(static_cast<size_t>(GetParam()));
    SCOPED_TRACE(c.Nome);
    const QString linha = c.Gerar();
    EXPECT_EQ(linha.count(QLatin1Char('|')), c.Campos);
    const QStringList obtidos = linha.split(QLatin1Char('|'));
    const QStringList esperados = c.Esperada.split(QLatin1Char('|'));
    ASSERT_EQ(esperados.size(), c.Campos + 1) << "the golden line itself";
    for (int i = 0; i < qMin(obtidos.size(), esperados.size()); ++i)
        EXPECT_EQ(obtidos[i], esperados[i]) << "posição " << i;
    EXPECT_EQ(linha, c.Esperada);
}

INSTANTIATE_TEST_SUITE_P(Registros, TLinhasTest, ::testing::Range(0, static_cast<int>(Casos().size())),
                         [](const ::testing::TestParamInfo<int>& i) {
                             QString n = QString::fromLatin1(Casos().at(static_cast<size_t>(i.param)).Nome);
                             n.replace(QLatin1Char(' '), QLatin1Char('_'));
                             return n.toStdString();
                         });

// The number formats: written with "." whatever the process's settings say.
TEST(TFormatosACFiscal, NumbersAndDatesAsTheLayoutWritesThem) {
    ASSERT_EQ(FormatSettings.DecimalSeparator, QLatin1Char(',')) << "the Brazilian settings of the test main";
    const struct {
        std::function<void(TLinha&)> Campo;
        const char* Esperado;
    } casos[] = {
        {[](TLinha& l) { l.Inteiro4(7); }, "0007"},
        {[](TLinha& l) { l.Inteiro4(12345); }, "12345"},
        {[](TLinha& l) { l.Decimal2(Currency(-1.5)); }, "-1.50"},
        {[](TLinha& l) { l.Decimal2(Currency(2.345)); }, "2.34"},
        {[](TLinha& l) { l.Decimal2(Currency(2.355)); }, "2.36"},
        {[](TLinha& l) { l.Decimal2(Currency(1234567.891)); }, "1234567.89"},
        {[](TLinha& l) { l.Decimal3(Currency(12.5)); }, "12.500"},
        {[](TLinha& l) { l.Decimal2(18.0); }, "18.00"},
        {[](TLinha& l) { l.Decimal42(0.5); }, "0.50"},
        {[](TLinha& l) { l.Geral2(17); }, "17"},
        {[](TLinha& l) { l.Geral2(7.6); }, "7.6"},
        {[](TLinha& l) { l.Geral2(0); }, "0"},
        {[](TLinha& l) { l.Data(TDateTime()); }, ""},
        {[](TLinha& l) { l.Data(EncodeDate(2026, 2, 3) + 0.75); }, "20260203"},
        {[](TLinha& l) { l.SN(true); }, "S"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        TLinha l("TST", 1, nullptr);
        c.Campo(l);
        EXPECT_EQ(l.Terminar(1), QStringLiteral("TST|") + QLatin1String(c.Esperado) + QStringLiteral("\r\n"));
    }
}

QByteArray Exportar(const TRegistroCAB& C, QStringList* Ajustes = nullptr, int* Contador = nullptr) {
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    TExportadorACFiscal e;
    e.Exportar(C, b);
    if (Ajustes) *Ajustes = e.Ajustes();
    if (Contador) *Contador = e.ContadorLinhas();
    return b.data();
}

// Empty lists: the header and the closing line, which ends the file with its last digit.
TEST(TExportadorACFiscalTest, AnEmptyExportIsTheHeaderAndTRA2) {
    TRegistroCAB c;
    c.VersaoLayout = QStringLiteral("111");
    EXPECT_EQ(Exportar(c), QByteArray("CAB|111|||||||N\r\nTRA|2"));
}

// The file in Windows-1252 with no byte-order mark; TRA counts every line, itself too.
TEST(TExportadorACFiscalTest, BytesAreWindows1252AndTRACountsEveryLine) {
    TRegistroCAB c;
    c.NomeEmpresa = QString::fromUtf8("Ação");
    for (int i = 0; i < 3; ++i) c.Unidades.Novo().Unidade = QStringLiteral("UN");
    TRegistroPRO& p = c.Produtos.Novo();
    p.Codigo = QStringLiteral("1");
    p.OutrasUnidades.Novo().Unidade = QStringLiteral("CX");
    TRegistroNFM& n = c.NotasFiscais.Novo();
    n.Itens.Novo();
    n.ResumosICMS.Novo();
    c.MovimentosECF.Novo().Cupons.Novo().Itens.Novo();
    int contador = 0;
    const QByteArray bytes = Exportar(c, nullptr, &contador);
    EXPECT_TRUE(bytes.startsWith("CAB|")) << "no byte-order mark";
    EXPECT_TRUE(bytes.contains(QByteArray::fromHex("41E7E36F"))) << "Ação in Windows-1252";
    EXPECT_FALSE(bytes.contains(QByteArray::fromHex("C3A7"))) << "never UTF-8";
    const QList<QByteArray> linhas = bytes.split('\n');
    for (int i = 0; i + 1 < linhas.size(); ++i) EXPECT_TRUE(linhas[i].endsWith('\r')) << i;
    // CAB, 3 UND, PRO, OUM, NFM, PNM, INM, CFC, CCF, PCC, and TRA itself.
    EXPECT_EQ(contador, 12);
    EXPECT_EQ(linhas.size(), 13);
    EXPECT_EQ(linhas.last(), QByteArray("TRA|13"));
}

// The layout has no escape: a bar or a line break in a value is replaced and
// noted, and the line keeps the field count of its record.
TEST(TExportadorACFiscalTest, NoValueCanAddAFieldOrALine) {
    TRegistroCAB c;
    const char* descricoes[] = {"A|B", "Linha 1\r\nLinha 2", "fim\n|x"};
    for (const char* d : descricoes) {
        TRegistroPRO& p = c.Produtos.Novo();
        p.Codigo = QStringLiteral("1");
        p.Descricao = QString::fromLatin1(d);
        p.CEST = QString::fromLatin1(d);  // stored unchanged, still cannot break the line
    }
    QStringList ajustes;
    const QByteArray bytes = Exportar(c, &ajustes);
    const QList<QByteArray> linhas = bytes.split('\n');
    ASSERT_EQ(linhas.size(), 5);  // CAB, three PRO, TRA
    const char* esperadas[] = {"A;B", "Linha 1 Linha 2", "fim ;x"};
    for (int i = 0; i < 3; ++i) {
        const QByteArray& l = linhas[i + 1];
        EXPECT_EQ(l.count('|'), 40) << l.constData();
        EXPECT_EQ(l.split('|').value(2), QByteArray(esperadas[i]));
    }
    EXPECT_EQ(ajustes.size(), 6);
    EXPECT_EQ(ajustes.value(0), QString::fromUtf8("Linha 2 (PRO), campo 2: \"|\" trocado por \";\"."));
    EXPECT_EQ(ajustes.value(3),
              QString::fromUtf8("Linha 3 (PRO), campo 40: quebra de linha trocada por espaço."));
    EXPECT_EQ(ajustes.value(4),
              QString::fromUtf8("Linha 4 (PRO), campo 2: \"|\" trocado por \";\" e quebra de linha trocada por "
                                "espaço."));
}

// What the fields keep when they are assigned.
TEST(TExportadorACFiscalTest, TextFieldsNormaliseWhenAssigned) {
    TRegistroPAR p;
    p.Nome = QStringLiteral("  Nome  ");
    p.CNPJCPF = QStringLiteral("12.345.678/0001-99");
    TRegistroNFM n;
    n.Situacao = QStringLiteral(" 0 ");
    n.JustificativaCancelamento = QString(120, QLatin1Char('j'));
    EXPECT_EQ(p.Nome.Valor(), QStringLiteral("Nome"));
    EXPECT_EQ(p.CNPJCPF.Valor(), QStringLiteral("12345678000199"));
    EXPECT_EQ(n.Situacao.Valor(), QStringLiteral(" 0 "));
    EXPECT_EQ(n.JustificativaCancelamento.Valor().size(), 100);
}

// A device that refuses the bytes stops the writer with a Portuguese error.
TEST(TExportadorACFiscalTest, AWriteFailureRaises) {
    QBuffer b;
    b.open(QIODevice::ReadOnly);
    TRegistroCAB c;
    TExportadorACFiscal e;
    EXPECT_THROW(e.Exportar(c, b), EInOutError);
}

}  // namespace tst_uExportadorACFiscal_impl
