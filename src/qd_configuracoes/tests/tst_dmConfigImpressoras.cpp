#include <dmConfig.h>

#include "ArquivoEstacao.h"

#include <IniFiles.h>
#include <Passthru.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <uImpressoraRaw.h>

#include <QByteArray>
#include <QString>

#include <functional>

namespace tst_dmConfigImpressoras_impl {

class TImpressorasConfigTest : public TArquivoEstacaoTeste {};

using TCompleta = std::function<TImpressoraConfigCompleta&(TLocalConfig&)>;
using TSimples = std::function<TImpressoraConfigSimples&(TLocalConfig&)>;

struct TMembroCompleto {
    const char* Secao;
    TCompleta Objeto;
};

struct TMembroSimples {
    const char* Secao;
    TSimples Objeto;
};

// Section names as the file spells them, which are not always the field's.
const TMembroCompleto MembrosCompletos[] = {
    {"ImpressoraOrcamento", [](TLocalConfig& c) -> TImpressoraConfigCompleta& { return c.ImpressoraOrcamento(); }},
    {"ImpressoraPedidos", [](TLocalConfig& c) -> TImpressoraConfigCompleta& { return c.ImpressoraDAV(); }},
    {"ImpressoraPreVenda", [](TLocalConfig& c) -> TImpressoraConfigCompleta& { return c.ImpressoraPreVenda(); }},
    {"ImpressoraRomaneioSep", [](TLocalConfig& c) -> TImpressoraConfigCompleta& { return c.ImpressoraRomaneioSep(); }},
    {"ImpressoraComprovanteCredito",
     [](TLocalConfig& c) -> TImpressoraConfigCompleta& { return c.ImpressoraComprovanteCredito(); }},
    {"ImpressoraCarne", [](TLocalConfig& c) -> TImpressoraConfigCompleta& { return c.ImpressoraCarne(); }},
    {"ImpressoraServiceOS", [](TLocalConfig& c) -> TImpressoraConfigCompleta& { return c.ImpressoraServiceOS(); }},
    {"ImpressoraServiceOrcamento",
     [](TLocalConfig& c) -> TImpressoraConfigCompleta& { return c.ImpressoraServiceOrcamentos(); }},
    {"ImpressoraServiceOSTecnicaBobina",
     [](TLocalConfig& c) -> TImpressoraConfigCompleta& { return c.ImpressoraServiceOSTecnicaBobina(); }},
    {"ImpressoraPedidoCompra",
     [](TLocalConfig& c) -> TImpressoraConfigCompleta& { return c.ImpressoraPedidoCompra(); }},
};

const TMembroSimples MembrosSimples[] = {
    {"ImpressoraRelatorios", [](TLocalConfig& c) -> TImpressoraConfigSimples& { return c.ImpressoraRelatorios(); }},
    {"ImpressoraBoletos", [](TLocalConfig& c) -> TImpressoraConfigSimples& { return c.ImpressoraBloquetos(); }},
    {"ImpressoraComandas", [](TLocalConfig& c) -> TImpressoraConfigSimples& { return c.ImpressoraComandas(); }},
    {"ImpressoraNotasFiscais", [](TLocalConfig& c) -> TImpressoraConfigSimples& { return c.ImpressoraNotaFiscal(); }},
    {"ImpressoraEtiquetaCodBarra",
     [](TLocalConfig& c) -> TImpressoraConfigSimples& { return c.ImpressoraEtiquetaCodBarra(); }},
    {"ImpressoraOrcamentoPdfEmail",
     [](TLocalConfig& c) -> TImpressoraConfigSimples& { return c.ImpressoraOrcamentoPdfEmail(); }},
    {"ImpressoraPedidosPdfEmail",
     [](TLocalConfig& c) -> TImpressoraConfigSimples& { return c.ImpressoraDAVPdfEmail(); }},
    {"ImpressoraPreVendaPdfEmail",
     [](TLocalConfig& c) -> TImpressoraConfigSimples& { return c.ImpressoraPreVendaPdfEmail(); }},
    {"ImpressoraServiceOSPdfEmail",
     [](TLocalConfig& c) -> TImpressoraConfigSimples& { return c.ImpressoraServiceOSPdfEmail(); }},
    {"ImpressoraServiceOrcamentoPdfEmail",
     [](TLocalConfig& c) -> TImpressoraConfigSimples& { return c.ImpressoraServiceOrcamentosPdfEmail(); }},
};

// The nine settings of a full member as one line, so a row compares at once.
QString Leitura(const TImpressoraConfigLeitura& i, bool PreVisualizar) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
        .arg(i.GetNomeImpPadrao(), PreVisualizar ? QStringLiteral("prev") : QStringLiteral("-"))
        .arg(i.GetTipoComunicacao())
        .arg(i.GetModelo())
        .arg(i.GetPorta(), i.GetVelocidade())
        .arg(i.GetQtdeLinhasAvancar())
        .arg(i.GetAtivarGuilhotina() ? QStringLiteral("corta") : QStringLiteral("-"))
        .arg(i.GetQtdeVias());
}

QString Leitura(const TImpressoraConfigCompleta& i) { return Leitura(i, i.GetPreVisualizar()); }

const QString Padroes = QStringLiteral("|prev|0|0||9600|5|corta|1");

QByteArray SecaoPreenchida(const char* Secao) {
    return QByteArray("[") + Secao +
           "]\r\nNome_Imp_Padrao=EPSON LX-300\r\nPreVisualizar=0\r\nTipo_Comunicacao=1\r\nModelo=-1\r\n"
           "Porta=COM3\r\nVelocidade=115200\r\nQtdeLinhasAvancar=8\r\nAtivarGuilhotina=0\r\nQtdeVias=2\r\n";
}

const QString Preenchida = QStringLiteral("EPSON LX-300|-|1|-1|COM3|115200|8|-|2");

}  // namespace tst_dmConfigImpressoras_impl

using tst_dmConfigImpressoras_impl::TImpressorasConfigTest;
namespace tstImp = tst_dmConfigImpressoras_impl;

TEST_F(TImpressorasConfigTest, FullMembersReadAndWriteTheirOwnSection) {
    for (const auto& m : tstImp::MembrosCompletos) {
        SCOPED_TRACE(m.Secao);
        Escrever("");
        TImpressoraConfigCompleta& impressora = m.Objeto(Config);
        EXPECT_EQ(tstImp::Leitura(impressora), tstImp::Padroes);

        Escrever(tstImp::SecaoPreenchida(m.Secao));
        EXPECT_EQ(tstImp::Leitura(impressora), tstImp::Preenchida);

        impressora.SetNomeImpPadrao(QStringLiteral("Bematech MP-4200"));
        impressora.SetPreVisualizar(true);
        impressora.SetTipoComunicacao(0);
        impressora.SetModelo(2);
        impressora.SetPorta(QStringLiteral("COM7"));
        impressora.SetVelocidade(QStringLiteral("19200"));
        impressora.SetQtdeLinhasAvancar(3);
        impressora.SetAtivarGuilhotina(true);
        impressora.SetQtdeVias(4);
        EXPECT_EQ(Bruto(m.Secao, "Nome_Imp_Padrao"), "Bematech MP-4200");
        EXPECT_EQ(Bruto(m.Secao, "PreVisualizar"), "1");
        EXPECT_EQ(Bruto(m.Secao, "Tipo_Comunicacao"), "0");
        EXPECT_EQ(Bruto(m.Secao, "Modelo"), "2");
        EXPECT_EQ(Bruto(m.Secao, "Porta"), "COM7");
        EXPECT_EQ(Bruto(m.Secao, "Velocidade"), "19200");
        EXPECT_EQ(Bruto(m.Secao, "QtdeLinhasAvancar"), "3");
        EXPECT_EQ(Bruto(m.Secao, "AtivarGuilhotina"), "1");
        EXPECT_EQ(Bruto(m.Secao, "QtdeVias"), "4");
        EXPECT_EQ(QString::fromLatin1(Conteudo()).count(u'['), 1);
    }
}

TEST_F(TImpressorasConfigTest, ShortMembersKeepPrinterAndPreviewInTheirOwnSection) {
    for (const auto& m : tstImp::MembrosSimples) {
        SCOPED_TRACE(m.Secao);
        Escrever("");
        TImpressoraConfigSimples& impressora = m.Objeto(Config);
        EXPECT_EQ(impressora.GetNomeImpPadrao(), QString());
        EXPECT_TRUE(impressora.GetPreVisualizar());

        Escrever(QByteArray("[") + m.Secao + "]\r\nNome_Imp_Padrao=HP LaserJet\r\nPreVisualizar=0\r\n");
        EXPECT_EQ(impressora.GetNomeImpPadrao(), "HP LaserJet");
        EXPECT_FALSE(impressora.GetPreVisualizar());

        impressora.SetNomeImpPadrao(QStringLiteral("PDF"));
        impressora.SetPreVisualizar(true);
        EXPECT_EQ(Bruto(m.Secao, "Nome_Imp_Padrao"), "PDF");
        EXPECT_EQ(Bruto(m.Secao, "PreVisualizar"), "1");
    }
}

TEST_F(TImpressorasConfigTest, CashDeskReadsItsHandKeptSectionWithoutPreview) {
    EXPECT_EQ(tstImp::Leitura(Config.ImpressoraCaixa(), false), QStringLiteral("|-|0|0||9600|5|corta|1"));
    Escrever(tstImp::SecaoPreenchida("ImpressoraCaixa"));
    EXPECT_EQ(tstImp::Leitura(Config.ImpressoraCaixa(), false),
              QStringLiteral("EPSON LX-300|-|1|-1|COM3|115200|8|-|2"));
}

TEST_F(TImpressorasConfigTest, PickingSlipFallsBackToThePrinterOfOlderVersions) {
    Escrever("[Impressoras]\r\nRomaneioSeparacao=Epson Antiga\r\n");
    EXPECT_EQ(Config.ImpressoraRomaneioSep().GetNomeImpPadrao(), "Epson Antiga");
    EXPECT_EQ(Config.ImpressoraOrcamento().GetNomeImpPadrao(), QString());
    Config.ImpressoraRomaneioSep().SetNomeImpPadrao(QStringLiteral("Elgin i9"));
    EXPECT_EQ(Config.ImpressoraRomaneioSep().GetNomeImpPadrao(), "Elgin i9");
    // An empty name chosen on purpose stays empty.
    Config.ImpressoraRomaneioSep().SetNomeImpPadrao(QString());
    EXPECT_EQ(Config.ImpressoraRomaneioSep().GetNomeImpPadrao(), QString());
}

// The model of service orders is written under another spelling of the
// section; on a file without the section both land in one.
TEST_F(TImpressorasConfigTest, ModelSpelledOtherwiseStaysInTheDocumentsSection) {
    struct {
        const char* Secao;
        std::function<TImpressoraConfigCompleta&()> Objeto;
    } const casos[] = {
        {"ImpressoraServiceOS", [&]() -> TImpressoraConfigCompleta& { return Config.ImpressoraServiceOS(); }},
        {"ImpressoraServiceOSTecnicaBobina",
         [&]() -> TImpressoraConfigCompleta& { return Config.ImpressoraServiceOSTecnicaBobina(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Secao);
        Escrever("");
        c.Objeto().SetModelo(3);
        c.Objeto().SetVelocidade(QStringLiteral("38400"));
        EXPECT_EQ(QString::fromLatin1(Conteudo()).count(u'['), 1);
        EXPECT_EQ(c.Objeto().GetModelo(), 3);
        EXPECT_EQ(Bruto(c.Secao, "Velocidade"), "38400");

        Escrever(QByteArray("[") + c.Secao + "]\r\nModelo=1\r\n");
        EXPECT_EQ(c.Objeto().GetModelo(), 1);
    }
}

TEST_F(TImpressorasConfigTest, LabelPrinterSpeaksPPLBUnlessTold) {
    EXPECT_EQ(Config.ImpressoraEtiquetaCodBarra().GetProtocolo(), "PPLB");
    Escrever("[ImpressoraEtiquetaCodBarra]\r\nProtocolo=ZPL\r\n");
    EXPECT_EQ(Config.ImpressoraEtiquetaCodBarra().GetProtocolo(), "ZPL");
}

// The receipt-printer driver's bundle, whole and in order.
TEST_F(TImpressorasConfigTest, DeviceBundleCarriesNamesAndTheSectionsOwnKeys) {
    struct {
        const char* Secao;
        std::function<IConfigurationPtr()> Criar;
        QString Texto;
    } const casos[] = {
        {"ImpressoraCaixa", [&] { return Config.ImpressoraCaixa().CriarConfiguracaoDispositivo(); },
         "device.type=SPOOLER\r\ndevice.serial.port=COM3\r\ndevice.serial.baud=115200\r\n"
         "device.spooler.printer=EPSON LX-300\r\nprinter.escpos.model=\r\n"
         "impressao_comprovante.ativar_guilhotina=False\r\nimpressao_comprovante.qtde_linhas_avancar=8\r\n"
         "impressao_comprovante.imprimir_cabecalho=False\r\n"
         "ImpressoraCaixa.Modelo=-1\r\nImpressoraCaixa.Porta=COM3\r\nImpressoraCaixa.Tipo_Comunicacao=1\r\n"
         "ImpressoraCaixa.Nome_Imp_Padrao=EPSON LX-300\r\nImpressoraCaixa.Velocidade=115200\r\n"
         "ImpressoraCaixa.QtdeLinhasAvancar=8\r\nImpressoraCaixa.AtivarGuilhotina=False\r\n"
         "ImpressoraCaixa.QtdeVias=2\r\n"},
        {"ImpressoraComprovanteCredito",
         [&] { return Config.ImpressoraComprovanteCredito().CriarConfiguracaoDispositivo(); },
         "device.type=SPOOLER\r\ndevice.serial.port=COM3\r\ndevice.serial.baud=115200\r\n"
         "device.spooler.printer=EPSON LX-300\r\nprinter.escpos.model=\r\n"
         "impressao_comprovante.ativar_guilhotina=False\r\nimpressao_comprovante.qtde_linhas_avancar=8\r\n"
         "impressao_comprovante.QtdeVias=2\r\n"
         "ImpressoraComprovanteCredito.Modelo=-1\r\nImpressoraComprovanteCredito.Porta=COM3\r\n"
         "ImpressoraComprovanteCredito.Tipo_Comunicacao=1\r\n"
         "ImpressoraComprovanteCredito.Nome_Imp_Padrao=EPSON LX-300\r\n"
         "ImpressoraComprovanteCredito.Velocidade=115200\r\nImpressoraComprovanteCredito.QtdeLinhasAvancar=8\r\n"
         "ImpressoraComprovanteCredito.AtivarGuilhotina=False\r\nImpressoraComprovanteCredito.PreVisualizar=False\r\n"
         "ImpressoraComprovanteCredito.QtdeVias=2\r\n"},
        {"ImpressoraCarne", [&] { return Config.ImpressoraCarne().CriarConfiguracaoDispositivo(); },
         "device.type=SPOOLER\r\ndevice.serial.port=COM3\r\ndevice.serial.baud=115200\r\n"
         "device.spooler.printer=EPSON LX-300\r\nprinter.escpos.model=\r\n"
         "impressao_comprovante.ativar_guilhotina=False\r\nimpressao_comprovante.qtde_linhas_avancar=8\r\n"
         "ImpressoraCarne.Modelo=-1\r\nImpressoraCarne.Porta=COM3\r\nImpressoraCarne.Tipo_Comunicacao=1\r\n"
         "ImpressoraCarne.Nome_Imp_Padrao=EPSON LX-300\r\nImpressoraCarne.Velocidade=115200\r\n"
         "ImpressoraCarne.QtdeLinhasAvancar=8\r\nImpressoraCarne.AtivarGuilhotina=False\r\n"
         "ImpressoraCarne.PreVisualizar=False\r\nImpressoraCarne.QtdeVias=2\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Secao);
        Escrever(tstImp::SecaoPreenchida(c.Secao) + "[extrato]\r\nimprimir_cabecalho=0\r\n");
        const IConfigurationPtr config = c.Criar();
        EXPECT_EQ(config->GetText(), c.Texto);
        // A snapshot: later changes of the file do not reach it.
        Escrever("");
        EXPECT_EQ(config->GetString(QStringLiteral("device.serial.port")), "COM3");
    }
}

TEST_F(TImpressorasConfigTest, DeviceBundleOfAnEmptySectionNamesSerialDaruma) {
    const IConfigurationPtr config = Config.ImpressoraCaixa().CriarConfiguracaoDispositivo();
    EXPECT_EQ(config->GetString(QStringLiteral("device.type")), "SERIAL");
    EXPECT_EQ(config->GetString(QStringLiteral("printer.escpos.model")), "DARUMA");
    EXPECT_EQ(config->GetString(QStringLiteral("device.serial.baud")), "9600");
    EXPECT_TRUE(config->GetBoolean(QStringLiteral("impressao_comprovante.imprimir_cabecalho")));
    EXPECT_EQ(config->GetInteger(QStringLiteral("impressao_comprovante.qtde_linhas_avancar")), 5);
    EXPECT_FALSE(config->Contains(QStringLiteral("ImpressoraCaixa.PreVisualizar")));
}

TEST_F(TImpressorasConfigTest, EveryObjectBelongsToTheStationFile) {
    EXPECT_EQ(Config.NotaConfig().ArquivoIni(), &Config.Arquivo());
    EXPECT_EQ(&Config.Balanca().Owner(), &Config);
    EXPECT_EQ(&Config.ImpressoraCupomCaixa().Owner(), &Config);
    EXPECT_EQ(&Config.ImpressoraCaixa().Owner(), &Config);
    EXPECT_EQ(&Config.ImpressoraRelatorios().Owner(), &Config);
}

// ---- Model-1 note layout

namespace tst_dmConfigImpressoras_impl {

using TGetter = TPosicaoCampo (TNotaConfig::*)() const;

struct TCampoNota {
    const char* Chave;
    TGetter Get;
};

// Every field key with its getter.
const TCampoNota CamposNota[] = {
    {"Numero", &TNotaConfig::GetNumero},
    {"Numero2", &TNotaConfig::GetNumero2},
    {"NoFolhas", &TNotaConfig::GetNoFolhas},
    {"MarcaEntrada", &TNotaConfig::GetMarcaEntrada},
    {"MarcaSaida", &TNotaConfig::GetMarcaSaida},
    {"DescricaoCFOP", &TNotaConfig::GetDescricaoCFOP},
    {"CFOP", &TNotaConfig::GetCFOP},
    {"CFOPs_Adicionais", &TNotaConfig::GetCFOPsAdicionais},
    {"RazaoSocial", &TNotaConfig::GetRazaoSocial},
    {"CNPJ", &TNotaConfig::GetCNPJ},
    {"Endereco", &TNotaConfig::GetEndereco},
    {"Bairro", &TNotaConfig::GetBairro},
    {"Cidade", &TNotaConfig::GetCidade},
    {"Fone", &TNotaConfig::GetFone},
    {"UF", &TNotaConfig::GetUF},
    {"CGF", &TNotaConfig::GetCGF},
    {"CEP", &TNotaConfig::GetCEP},
    {"DataEmissao", &TNotaConfig::GetDataEmissao},
    {"DataEntradaSaida", &TNotaConfig::GetDataEntradaSaida},
    {"HoraSaida", &TNotaConfig::GetHoraSaida},
    {"ObsRed", &TNotaConfig::GetObsRed},
    {"Obs_Adicionais", &TNotaConfig::GetObsAdicionais},
    {"AliquotaISS", &TNotaConfig::GetAliquotaISS},
    {"BaseISS", &TNotaConfig::GetBaseISS},
    {"ValorISS", &TNotaConfig::GetValorISS},
    {"ValorServicos", &TNotaConfig::GetValorServicos},
    {"BaseICMS", &TNotaConfig::GetBaseICMS},
    {"ValorICMS", &TNotaConfig::GetValorICMS},
    {"BaseICMSSubstituicao", &TNotaConfig::GetBaseICMSSubstituicao},
    {"ValorICMSSubstituicao", &TNotaConfig::GetValorICMSSubstituicao},
    {"ValorTotal", &TNotaConfig::GetValorTotal},
    {"ValorFrete", &TNotaConfig::GetValorFrete},
    {"ValorOutras", &TNotaConfig::GetValorOutras},
    {"ValorIPI", &TNotaConfig::GetValorIPI},
    {"ValorContabil", &TNotaConfig::GetValorContabil},
    {"RazaoSocialTransportadora", &TNotaConfig::GetRazaoSocialTransportadora},
    {"Frete", &TNotaConfig::GetFrete},
    {"CNPJTransportadora", &TNotaConfig::GetCNPJTransportadora},
    {"EnderecoTransportadora", &TNotaConfig::GetEnderecoTransportadora},
    {"CidadeTransportadora", &TNotaConfig::GetCidadeTransportadora},
    {"UFTransportadora", &TNotaConfig::GetUFTransportadora},
    {"CGFTransportadora", &TNotaConfig::GetCGFTransportadora},
    {"Volumes", &TNotaConfig::GetVolumes},
    {"Especie", &TNotaConfig::GetEspecie},
    {"PesoBruto", &TNotaConfig::GetPesoBruto},
    {"PesoLiquido", &TNotaConfig::GetPesoLiquido},
    {"Selo", &TNotaConfig::GetSelo},
    {"DataDoSelo", &TNotaConfig::GetDataDoSelo},
    {"NumeroPedido", &TNotaConfig::GetNumeroPedido},
    {"NomeVendedor", &TNotaConfig::GetNomeVendedor},
    {"DescontoGlobal", &TNotaConfig::GetDescontoGlobal},
    {"Observacoes", &TNotaConfig::GetObservacoes},
    {"QtdePecas", &TNotaConfig::GetQtdePecas},
    {"CodigoProduto", &TNotaConfig::GetCodigoProduto},
    {"Descricao", &TNotaConfig::GetDescricao},
    {"ClassificacaoFiscal", &TNotaConfig::GetClassificacaoFiscal},
    {"SituacaoTributaria", &TNotaConfig::GetSituacaoTributaria},
    {"Unidade", &TNotaConfig::GetUnidade},
    {"Quantidade", &TNotaConfig::GetQuantidade},
    {"PrecoUnitario", &TNotaConfig::GetPrecoUnitario},
    {"PrecoTotal", &TNotaConfig::GetPrecoTotal},
    {"AliquotaICMS", &TNotaConfig::GetAliquotaICMS},
    {"AliquotaIPI", &TNotaConfig::GetAliquotaIPI},
    {"NVrIpiItem", &TNotaConfig::GetNVrIpiItem},
    {"Referencia", &TNotaConfig::GetReferencia},
    {"Dp_Col1_Num", &TNotaConfig::GetDpCol1Num},
    {"Dp_Col1_Venc", &TNotaConfig::GetDpCol1Venc},
    {"Dp_Col1_Valor", &TNotaConfig::GetDpCol1Valor},
    {"Dp_Col2_Num", &TNotaConfig::GetDpCol2Num},
    {"Dp_Col2_Venc", &TNotaConfig::GetDpCol2Venc},
    {"Dp_Col2_Valor", &TNotaConfig::GetDpCol2Valor},
    {"Dp_Col3_Num", &TNotaConfig::GetDpCol3Num},
    {"Dp_Col3_Venc", &TNotaConfig::GetDpCol3Venc},
    {"Dp_Col3_Valor", &TNotaConfig::GetDpCol3Valor},
    {"VrExtenso", &TNotaConfig::GetVrExtenso},
};

// Linha,Coluna,Tamanho,Imprimir,Condensado,Negrito,Alinhamento as the file writes them.
QString Texto(const TPosicaoCampo& p) {
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
        .arg(p.Linha)
        .arg(p.Coluna)
        .arg(p.Tamanho)
        .arg(int(p.Imprimir))
        .arg(int(p.Condensado))
        .arg(int(p.Negrito))
        .arg(int(p.Alinhamento));
}

}  // namespace tst_dmConfigImpressoras_impl

// A few built-in positions of different kinds; the file has no section.
TEST_F(TImpressorasConfigTest, NoteFieldsWithoutSectionUseBuiltInPositions) {
    const TNotaConfig& nota = Config.NotaConfig();
    struct {
        tstImp::TGetter Get;
        const char* Posicao;
    } const casos[] = {
        {&TNotaConfig::GetNumero, "4,70,0,1,0,0,0"},         // normal pitch
        {&TNotaConfig::GetValorTotal, "58,113,13,1,1,0,1"},  // right-aligned money
        {&TNotaConfig::GetAliquotaISS, "58,0,10,0,1,0,1"},   // not printed
        {&TNotaConfig::GetObsAdicionais, "0,0,60,1,1,0,0"}, {&TNotaConfig::GetNVrIpiItem, "0,131,9,1,1,0,1"},
        {&TNotaConfig::GetDpCol3Valor, "0,0,0,1,1,0,0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Posicao);
        EXPECT_EQ(tstImp::Texto((nota.*c.Get)()), c.Posicao);
    }
    EXPECT_EQ(nota.DeltaX(), 2);
    EXPECT_EQ(nota.DeltaY(), -2);
    EXPECT_FALSE(nota.GetImprimeDuplicatas());
    EXPECT_FALSE(nota.GetImprimeVrExtenso());
    EXPECT_FALSE(nota.GetImprimeQtdPecas());
    EXPECT_EQ(nota.GetQtdLinVrExtenso(), 2);
    EXPECT_EQ(nota.GetQtdeLinObserv(), 5);
    EXPECT_EQ(nota.GetLinhaPrimeiroItem(), 23);
    EXPECT_EQ(nota.GetItensPorPagina(), 32);
    EXPECT_EQ(nota.GetLpi(), 6);
    EXPECT_EQ(nota.GetLinhasPorPagina(), 66);
}

TEST_F(TImpressorasConfigTest, NoteKeyReplacesTheFirstValuesAndKeepsTheRest) {
    struct {
        const char* Valor;
        tstImp::TGetter Get;
        const char* Posicao;
    } const casos[] = {
        {"10,80", &TNotaConfig::GetNumero, "10,80,0,1,0,0,0"},
        {"58,113,13,1,1,0,1,99", &TNotaConfig::GetValorTotal, "58,113,13,1,1,0,1"},  // the eighth is ignored
        {"0,15,40,0", &TNotaConfig::GetDescricao, "0,15,40,0,1,0,0"},                // blanks instead of text
        {"7", &TNotaConfig::GetCEP, "7,99,0,1,1,0,0"},
        {"-3,-4", &TNotaConfig::GetFone, "-3,-4,0,1,1,0,0"},
        {"1,2,3,256,257,2,258", &TNotaConfig::GetUF, "1,2,3,0,1,1,2"},  // low bytes only
        {"", &TNotaConfig::GetCidade, "19,0,0,1,1,0,0"},                // empty: built-in
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        Escrever(QByteArray("[Nota Fiscal]\r\nNumero=") + c.Valor + "\r\nValorTotal=" + c.Valor +
                 "\r\nDescricao=" + c.Valor + "\r\nCEP=" + c.Valor + "\r\nFone=" + c.Valor + "\r\nUF=" + c.Valor +
                 "\r\nCidade=" + c.Valor + "\r\n");
        EXPECT_EQ(tstImp::Texto((Config.NotaConfig().*c.Get)()), c.Posicao);
    }
}

TEST_F(TImpressorasConfigTest, NoteValueThatIsNotAnIntegerRaisesConvertError) {
    for (const char* valor : {"12,38,", "1,,2", "a", "12,3x"}) {
        SCOPED_TRACE(valor);
        Escrever(QByteArray("[Nota Fiscal]\r\nCFOP=") + valor + "\r\n");
        EXPECT_THROW(Config.NotaConfig().GetCFOP(), EConvertError);
    }
}

// Each getter reads its own key: a distinct override per key comes back
// through exactly that getter.
TEST_F(TImpressorasConfigTest, EveryNoteGetterReadsItsOwnKey) {
    QByteArray secao = "[nota fiscal]\r\n";
    int i = 0;
    for (const auto& c : tstImp::CamposNota) secao += QByteArray(c.Chave) + '=' + QByteArray::number(++i) + ",500\r\n";
    Escrever(secao);
    i = 0;
    for (const auto& c : tstImp::CamposNota) {
        SCOPED_TRACE(c.Chave);
        const TPosicaoCampo p = (Config.NotaConfig().*c.Get)();
        EXPECT_EQ(p.Linha, ++i);
        EXPECT_EQ(p.Coluna, 500);
    }
}

TEST_F(TImpressorasConfigTest, NotePageKeysAreReadFromTheFile) {
    Escrever(
        "[Nota Fiscal]\r\nImprimeDuplicatas=1\r\nImprimeVrExtenso=1\r\nImprimeQtdPecas=1\r\n"
        "QtdLinVrExtenso=3\r\nQtdeLinObserv=7\r\nLinhaPrimeiroItem=25\r\nItensPorPagina=20\r\nlpi=8\r\n"
        "LinhasPorPagina=72\r\n");
    const TNotaConfig& nota = Config.NotaConfig();
    EXPECT_TRUE(nota.GetImprimeDuplicatas());
    EXPECT_TRUE(nota.GetImprimeVrExtenso());
    EXPECT_TRUE(nota.GetImprimeQtdPecas());
    EXPECT_EQ(nota.GetQtdLinVrExtenso(), 3);
    EXPECT_EQ(nota.GetQtdeLinObserv(), 7);
    EXPECT_EQ(nota.GetLinhaPrimeiroItem(), 25);
    EXPECT_EQ(nota.GetItensPorPagina(), 20);
    EXPECT_EQ(nota.GetLpi(), 8);
    EXPECT_EQ(nota.GetLinhasPorPagina(), 72);
}

// The offsets are held; only Recarregar, which the printer calls before
// each note, sees a change of the file.
TEST_F(TImpressorasConfigTest, NoteOffsetsChangeOnlyOnRecarregar) {
    Escrever("[Nota Fiscal]\r\nDeltaX=0\r\nDeltaY=1\r\n");
    TNotaConfig nota(&Config.Arquivo());
    ASSERT_EQ(nota.DeltaY(), 1);
    Escrever("[Nota Fiscal]\r\nDeltaX=4\r\nDeltaY=-3\r\n");
    EXPECT_EQ(nota.DeltaY(), 1);
    nota.Recarregar();
    EXPECT_EQ(nota.DeltaX(), 4);
    EXPECT_EQ(nota.DeltaY(), -3);
}

TEST(TNotaConfig, WithoutFileOffsetsAreZeroAndPositionsBuiltIn) {
    TNotaConfig nota(nullptr);
    nota.Recarregar();
    EXPECT_EQ(nota.DeltaX(), 0);
    EXPECT_EQ(nota.DeltaY(), 0);
    EXPECT_EQ(tstImp::Texto(nota.GetNumero()), "4,70,0,1,0,0,0");
    EXPECT_EQ(nota.GetLinhaPrimeiroItem(), 23);
}

// ---- A model-1 note through the raw output

namespace tst_dmConfigImpressoras_impl {

// The field placed as the model-1 note printer places it: pitch, then the
// text fitted to the field's width by its alignment, or blanks.
void ImprimirCampo(const TNotaConfig& Nota, const TPosicaoCampo& Posicao, const QString& Texto) {
    PassthruWrite(QByteArray(Posicao.Condensado ? "\x1bP\x0f" : "\x1bP\x12"));
    QString t = Texto;
    if (Posicao.Tamanho > 0) {
        const int n = Posicao.Tamanho;
        if (Posicao.Alinhamento == 1)
            t = t.size() > n ? t.right(n) : t.rightJustified(n);
        else
            t = t.size() > n ? t.left(n) : t.leftJustified(n);
    }
    if (!Posicao.Imprimir) t = QString(t.size(), u' ');
    PassthruTextOut(Nota.DeltaY() + Posicao.Linha, Nota.DeltaX() + Posicao.Coluna, t, Posicao.Negrito);
}

}  // namespace tst_dmConfigImpressoras_impl

TEST_F(TImpressorasConfigTest, NoteLayoutPrintsTheGoldenRawBytes) {
    Escrever("[Nota Fiscal]\r\nDeltaX=1\r\nDeltaY=-1\r\nRazaoSocial=15,0,30,1,0,1\r\nNoFolhas=5,117,0,0\r\n");
    TCapturaImpressao impressao;
    TNotaConfig& nota = Config.NotaConfig();
    nota.Recarregar();
    const int linhaItem = nota.GetLinhaPrimeiroItem();
    const auto item = [&](TPosicaoCampo p) {
        p.Linha = linhaItem;
        return p;
    };

    Printer().BeginDoc();
    PassthruWrite(QByteArray("\x1b@"));
    SetPassthruRow(0);
    SetPassthruCol(1000);
    for (const QString& numero : {QStringLiteral("000123"), QStringLiteral("000124")}) {
        tstImp::ImprimirCampo(nota, nota.GetNumero(), numero);
        tstImp::ImprimirCampo(nota, nota.GetMarcaSaida(), QStringLiteral("X"));
        tstImp::ImprimirCampo(nota, nota.GetNoFolhas(), QStringLiteral("1/1"));
        tstImp::ImprimirCampo(nota, nota.GetDescricaoCFOP(), QStringLiteral("VENDA DE MERCADORIA"));
        tstImp::ImprimirCampo(nota, nota.GetCFOP(), QStringLiteral("5102"));
        tstImp::ImprimirCampo(nota, nota.GetRazaoSocial(), QStringLiteral("COMERCIAL DE FERRAGENS SÃO JOSÉ LTDA"));
        tstImp::ImprimirCampo(nota, nota.GetCNPJ(), QStringLiteral("12.345.678/0001-95"));
        tstImp::ImprimirCampo(nota, item(nota.GetCodigoProduto()), QStringLiteral("15"));
        tstImp::ImprimirCampo(nota, item(nota.GetDescricao()), QStringLiteral("PARAFUSO SEXTAVADO 1/4"));
        tstImp::ImprimirCampo(nota, item(nota.GetQuantidade()), QStringLiteral("12,000"));
        tstImp::ImprimirCampo(nota, item(nota.GetPrecoTotal()), QStringLiteral("150,00"));
        tstImp::ImprimirCampo(nota, nota.GetAliquotaISS(), QStringLiteral("5,00"));
        tstImp::ImprimirCampo(nota, nota.GetValorTotal(), QStringLiteral("150,00"));
        PassthruNewPage();
    }
    Printer().EndDoc();
    SetPassthruRow(0);
    SetPassthruCol(0);

    ASSERT_EQ(impressao.Jobs().size(), 1);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("nota_modelo1.prn"), impressao.Jobs()[0].Data));
}
