#include "dmConfig.h"

#include <IniFiles.h>
#include <SysUtils.h>
#include <uPosPrinter.h>

namespace dmConfigImpressoras_impl {

QString SecaoNota() { return QStringLiteral("Nota Fiscal"); }

}  // namespace dmConfigImpressoras_impl

// ---- TImpressoraConfigLeitura

TImpressoraConfigLeitura::TImpressoraConfigLeitura(TLocalConfig& Owner, const QString& Secao,
                                                   const QString& SecaoModelo, const QString& ChaveNomeAntigo)
    : FOwner(Owner),
      FSecao(Secao),
      FSecaoModelo(SecaoModelo.isEmpty() ? Secao : SecaoModelo),
      FChaveNomeAntigo(ChaveNomeAntigo) {}

QString TImpressoraConfigLeitura::Chave(const QString& Ident) const { return FSecao + u'.' + Ident; }

QString TImpressoraConfigLeitura::ChaveModelo() const { return FSecaoModelo + QStringLiteral(".Modelo"); }

QString TImpressoraConfigLeitura::GetVelocidade() const {
    return FOwner.LerString(Chave(QStringLiteral("Velocidade")), QStringLiteral("9600"));
}

QString TImpressoraConfigLeitura::GetNomeImpPadrao() const {
    const QString padrao = FChaveNomeAntigo.isEmpty() ? QString() : FOwner.LerStringPadrao(FChaveNomeAntigo);
    return FOwner.LerString(Chave(QStringLiteral("Nome_Imp_Padrao")), padrao);
}

int TImpressoraConfigLeitura::GetTipoComunicacao() const {
    return FOwner.LerInteger(Chave(QStringLiteral("Tipo_Comunicacao")), 0);
}

int TImpressoraConfigLeitura::GetModelo() const { return FOwner.LerInteger(ChaveModelo(), 0); }

QString TImpressoraConfigLeitura::GetPorta() const { return FOwner.LerStringPadrao(Chave(QStringLiteral("Porta"))); }

bool TImpressoraConfigLeitura::GetAtivarGuilhotina() const {
    return FOwner.LerBool(Chave(QStringLiteral("AtivarGuilhotina")), true);
}

int TImpressoraConfigLeitura::GetQtdeVias() const { return FOwner.LerInteger(Chave(QStringLiteral("QtdeVias")), 1); }

int TImpressoraConfigLeitura::GetQtdeLinhasAvancar() const {
    return FOwner.LerInteger(Chave(QStringLiteral("QtdeLinhasAvancar")), 5);
}

bool TImpressoraConfigLeitura::LerPreVisualizar() const {
    return FOwner.LerBool(Chave(QStringLiteral("PreVisualizar")), true);
}

IConfigurationPtr TImpressoraConfigLeitura::MontarConfiguracaoDispositivo(int Extras) const {
    auto config = std::make_shared<TConfiguration>();
    const int tipo = GetTipoComunicacao();
    const QString porta = GetPorta();
    const QString velocidade = GetVelocidade();
    const QString nome = GetNomeImpPadrao();
    const int modelo = GetModelo();
    config->SetString(QStringLiteral("device.type"), TipoDispositivoParaTexto(tipo));
    config->SetString(QStringLiteral("device.serial.port"), porta);
    config->SetString(QStringLiteral("device.serial.baud"), velocidade);
    config->SetString(QStringLiteral("device.spooler.printer"), nome);
    config->SetString(QStringLiteral("printer.escpos.model"), ModeloImpressoraPosParaTexto(modelo));

    const bool guilhotina = GetAtivarGuilhotina();
    const int linhas = GetQtdeLinhasAvancar();
    const int vias = GetQtdeVias();
    config->SetBoolean(QStringLiteral("impressao_comprovante.ativar_guilhotina"), guilhotina);
    config->SetInteger(QStringLiteral("impressao_comprovante.qtde_linhas_avancar"), linhas);
    if (Extras & edCabecalho)
        config->SetBoolean(QStringLiteral("impressao_comprovante.imprimir_cabecalho"),
                           FOwner.LerBool(QStringLiteral("extrato.imprimir_cabecalho"), true));
    if (Extras & edVias) config->SetInteger(QStringLiteral("impressao_comprovante.QtdeVias"), vias);

    config->SetInteger(Chave(QStringLiteral("Modelo")), modelo);
    config->SetString(Chave(QStringLiteral("Porta")), porta);
    config->SetInteger(Chave(QStringLiteral("Tipo_Comunicacao")), tipo);
    config->SetString(Chave(QStringLiteral("Nome_Imp_Padrao")), nome);
    config->SetString(Chave(QStringLiteral("Velocidade")), velocidade);
    config->SetInteger(Chave(QStringLiteral("QtdeLinhasAvancar")), linhas);
    config->SetBoolean(Chave(QStringLiteral("AtivarGuilhotina")), guilhotina);
    if (Extras & edPreVisualizar) config->SetBoolean(Chave(QStringLiteral("PreVisualizar")), LerPreVisualizar());
    config->SetInteger(Chave(QStringLiteral("QtdeVias")), vias);
    return config;
}

// ---- TImpressoraConfigCompleta

void TImpressoraConfigCompleta::SetVelocidade(const QString& Valor) {
    Owner().GravarString(Chave(QStringLiteral("Velocidade")), Valor);
}

void TImpressoraConfigCompleta::SetNomeImpPadrao(const QString& Valor) {
    Owner().GravarString(Chave(QStringLiteral("Nome_Imp_Padrao")), Valor);
}

void TImpressoraConfigCompleta::SetTipoComunicacao(int Valor) {
    Owner().GravarInteger(Chave(QStringLiteral("Tipo_Comunicacao")), Valor);
}

void TImpressoraConfigCompleta::SetModelo(int Valor) { Owner().GravarInteger(ChaveModelo(), Valor); }

void TImpressoraConfigCompleta::SetPorta(const QString& Valor) {
    Owner().GravarString(Chave(QStringLiteral("Porta")), Valor);
}

void TImpressoraConfigCompleta::SetAtivarGuilhotina(bool Valor) {
    Owner().GravarBool(Chave(QStringLiteral("AtivarGuilhotina")), Valor);
}

void TImpressoraConfigCompleta::SetQtdeLinhasAvancar(int Valor) {
    Owner().GravarInteger(Chave(QStringLiteral("QtdeLinhasAvancar")), Valor);
}

bool TImpressoraConfigCompleta::GetPreVisualizar() const { return LerPreVisualizar(); }

void TImpressoraConfigCompleta::SetPreVisualizar(bool Valor) {
    Owner().GravarBool(Chave(QStringLiteral("PreVisualizar")), Valor);
}

void TImpressoraConfigCompleta::SetQtdeVias(int Valor) {
    Owner().GravarInteger(Chave(QStringLiteral("QtdeVias")), Valor);
}

// ---- TImpressoraConfigSimples

TImpressoraConfigSimples::TImpressoraConfigSimples(TLocalConfig& Owner, const QString& Secao)
    : FOwner(Owner), FSecao(Secao) {}

QString TImpressoraConfigSimples::Chave(const QString& Ident) const { return FSecao + u'.' + Ident; }

QString TImpressoraConfigSimples::GetNomeImpPadrao() const {
    return FOwner.LerString(Chave(QStringLiteral("Nome_Imp_Padrao")), QString());
}

void TImpressoraConfigSimples::SetNomeImpPadrao(const QString& Valor) {
    FOwner.GravarString(Chave(QStringLiteral("Nome_Imp_Padrao")), Valor);
}

bool TImpressoraConfigSimples::GetPreVisualizar() const {
    return FOwner.LerBool(Chave(QStringLiteral("PreVisualizar")), true);
}

void TImpressoraConfigSimples::SetPreVisualizar(bool Valor) {
    FOwner.GravarBool(Chave(QStringLiteral("PreVisualizar")), Valor);
}

// ---- The members

TImpressoraOrcamentoConfig::TImpressoraOrcamentoConfig(TLocalConfig& Owner)
    : TImpressoraConfigCompleta(Owner, QStringLiteral("ImpressoraOrcamento")) {}

TImpressoraDAVConfig::TImpressoraDAVConfig(TLocalConfig& Owner)
    : TImpressoraConfigCompleta(Owner, QStringLiteral("ImpressoraPedidos")) {}

TImpressoraPreVendaConfig::TImpressoraPreVendaConfig(TLocalConfig& Owner)
    : TImpressoraConfigCompleta(Owner, QStringLiteral("ImpressoraPreVenda")) {}

TImpressoraRomaneioSepConfig::TImpressoraRomaneioSepConfig(TLocalConfig& Owner)
    : TImpressoraConfigCompleta(Owner, QStringLiteral("ImpressoraRomaneioSep"), QString(),
                                QStringLiteral("Impressoras.RomaneioSeparacao")) {}

TImpressoraComprovanteCreditoConfig::TImpressoraComprovanteCreditoConfig(TLocalConfig& Owner)
    : TImpressoraConfigCompleta(Owner, QStringLiteral("ImpressoraComprovanteCredito")) {}

IConfigurationPtr TImpressoraComprovanteCreditoConfig::CriarConfiguracaoDispositivo() const {
    return MontarConfiguracaoDispositivo(edVias | edPreVisualizar);
}

TImpressoraCarneConfig::TImpressoraCarneConfig(TLocalConfig& Owner)
    : TImpressoraConfigCompleta(Owner, QStringLiteral("ImpressoraCarne")) {}

IConfigurationPtr TImpressoraCarneConfig::CriarConfiguracaoDispositivo() const {
    return MontarConfiguracaoDispositivo(edPreVisualizar);
}

TImpressoraServiceOSConfig::TImpressoraServiceOSConfig(TLocalConfig& Owner)
    : TImpressoraConfigCompleta(Owner, QStringLiteral("ImpressoraServiceOS"), QStringLiteral("ImpressoraServiceOs")) {}

TImpressoraServiceOrcamentosConfig::TImpressoraServiceOrcamentosConfig(TLocalConfig& Owner)
    : TImpressoraConfigCompleta(Owner, QStringLiteral("ImpressoraServiceOrcamento")) {}

TImpressoraServiceOSTecnicaBobinaConfig::TImpressoraServiceOSTecnicaBobinaConfig(TLocalConfig& Owner)
    : TImpressoraConfigCompleta(Owner, QStringLiteral("ImpressoraServiceOSTecnicaBobina"),
                                QStringLiteral("ImpressoraServiceOsTecnicaBobina")) {}

TImpressoraPedidoCompraConfig::TImpressoraPedidoCompraConfig(TLocalConfig& Owner)
    : TImpressoraConfigCompleta(Owner, QStringLiteral("ImpressoraPedidoCompra")) {}

TImpressoraCaixaConfig::TImpressoraCaixaConfig(TLocalConfig& Owner)
    : TImpressoraConfigLeitura(Owner, QStringLiteral("ImpressoraCaixa")) {}

IConfigurationPtr TImpressoraCaixaConfig::CriarConfiguracaoDispositivo() const {
    return MontarConfiguracaoDispositivo(edCabecalho);
}

TImpressoraRelatoriosConfig::TImpressoraRelatoriosConfig(TLocalConfig& Owner)
    : TImpressoraConfigSimples(Owner, QStringLiteral("ImpressoraRelatorios")) {}

TImpressoraBloquetosConfig::TImpressoraBloquetosConfig(TLocalConfig& Owner)
    : TImpressoraConfigSimples(Owner, QStringLiteral("ImpressoraBoletos")) {}

TImpressoraComandasConfig::TImpressoraComandasConfig(TLocalConfig& Owner)
    : TImpressoraConfigSimples(Owner, QStringLiteral("ImpressoraComandas")) {}

TImpressoraNotaFiscalConfig::TImpressoraNotaFiscalConfig(TLocalConfig& Owner)
    : TImpressoraConfigSimples(Owner, QStringLiteral("ImpressoraNotasFiscais")) {}

TImpressoraEtiquetaCodBarraConfig::TImpressoraEtiquetaCodBarraConfig(TLocalConfig& Owner)
    : TImpressoraConfigSimples(Owner, QStringLiteral("ImpressoraEtiquetaCodBarra")) {}

QString TImpressoraEtiquetaCodBarraConfig::GetProtocolo() const {
    return Owner().LerString(Chave(QStringLiteral("Protocolo")), QStringLiteral("PPLB"));
}

TImpressoraOrcamentoPdfEmailConfig::TImpressoraOrcamentoPdfEmailConfig(TLocalConfig& Owner)
    : TImpressoraConfigSimples(Owner, QStringLiteral("ImpressoraOrcamentoPdfEmail")) {}

TImpressoraDAVPdfEmailConfig::TImpressoraDAVPdfEmailConfig(TLocalConfig& Owner)
    : TImpressoraConfigSimples(Owner, QStringLiteral("ImpressoraPedidosPdfEmail")) {}

TImpressoraPreVendaPdfEmailConfig::TImpressoraPreVendaPdfEmailConfig(TLocalConfig& Owner)
    : TImpressoraConfigSimples(Owner, QStringLiteral("ImpressoraPreVendaPdfEmail")) {}

TImpressoraServiceOSPdfEmailConfig::TImpressoraServiceOSPdfEmailConfig(TLocalConfig& Owner)
    : TImpressoraConfigSimples(Owner, QStringLiteral("ImpressoraServiceOSPdfEmail")) {}

TImpressoraServiceOrcamentosPdfEmailConfig::TImpressoraServiceOrcamentosPdfEmailConfig(TLocalConfig& Owner)
    : TImpressoraConfigSimples(Owner, QStringLiteral("ImpressoraServiceOrcamentoPdfEmail")) {}

// ---- TNotaConfig

TNotaConfig::TNotaConfig(TIniFile* ArquivoIni) : FArquivoIni(ArquivoIni) { Recarregar(); }

void TNotaConfig::Recarregar() {
    if (!FArquivoIni) return;
    FDeltaX = LerInteger(QStringLiteral("DeltaX"), 2);
    FDeltaY = LerInteger(QStringLiteral("DeltaY"), -2);
}

bool TNotaConfig::LerBool(const QString& Chave, bool Padrao) const {
    return FArquivoIni ? FArquivoIni->ReadBool(dmConfigImpressoras_impl::SecaoNota(), Chave, Padrao) : Padrao;
}

int TNotaConfig::LerInteger(const QString& Chave, int Padrao) const {
    return FArquivoIni ? FArquivoIni->ReadInteger(dmConfigImpressoras_impl::SecaoNota(), Chave, Padrao) : Padrao;
}

TPosicaoCampo TNotaConfig::LerPosicoes(const QString& Chave, const TPosicaoCampo& Padrao) const {
    TPosicaoCampo posicao = Padrao;
    if (!FArquivoIni) return posicao;
    const QString texto = FArquivoIni->ReadString(dmConfigImpressoras_impl::SecaoNota(), Chave, QString());
    if (texto.isEmpty()) return posicao;
    qsizetype inicio = 0;
    for (int i = 0; i < 7; ++i) {
        const qsizetype virgula = texto.indexOf(u',', inicio);
        const int valor = StrToInt(virgula >= 0 ? texto.mid(inicio, virgula - inicio) : texto.mid(inicio));
        const Byte baixo = Byte(valor & 0xFF);  // flags and alignment keep the low byte
        switch (i) {
            case 0:
                posicao.Linha = valor;
                break;
            case 1:
                posicao.Coluna = valor;
                break;
            case 2:
                posicao.Tamanho = valor;
                break;
            case 3:
                posicao.Imprimir = baixo != 0;
                break;
            case 4:
                posicao.Condensado = baixo != 0;
                break;
            case 5:
                posicao.Negrito = baixo != 0;
                break;
            case 6:
                posicao.Alinhamento = baixo;
                break;
        }
        if (virgula < 0) break;
        inicio = virgula + 1;
    }
    return posicao;
}

// Built-in positions: Linha, Coluna, Tamanho, Imprimir, Condensado, Negrito, Alinhamento.
// clang-format off
TPosicaoCampo TNotaConfig::GetNumero() const { return LerPosicoes(QStringLiteral("Numero"), {4, 70, 0, true, false, false, 0}); }
TPosicaoCampo TNotaConfig::GetNumero2() const { return LerPosicoes(QStringLiteral("Numero2"), {85, 67, 0, true, false, false, 0}); }
TPosicaoCampo TNotaConfig::GetNoFolhas() const { return LerPosicoes(QStringLiteral("NoFolhas"), {5, 117, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetMarcaEntrada() const { return LerPosicoes(QStringLiteral("MarcaEntrada"), {5, 96, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetMarcaSaida() const { return LerPosicoes(QStringLiteral("MarcaSaida"), {5, 82, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetDescricaoCFOP() const { return LerPosicoes(QStringLiteral("DescricaoCFOP"), {12, 0, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetCFOP() const { return LerPosicoes(QStringLiteral("CFOP"), {12, 38, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetCFOPsAdicionais() const { return LerPosicoes(QStringLiteral("CFOPs_Adicionais"), {12, 43, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetRazaoSocial() const { return LerPosicoes(QStringLiteral("RazaoSocial"), {15, 0, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetCNPJ() const { return LerPosicoes(QStringLiteral("CNPJ"), {15, 80, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetEndereco() const { return LerPosicoes(QStringLiteral("Endereco"), {17, 0, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetBairro() const { return LerPosicoes(QStringLiteral("Bairro"), {17, 76, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetCidade() const { return LerPosicoes(QStringLiteral("Cidade"), {19, 0, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetFone() const { return LerPosicoes(QStringLiteral("Fone"), {19, 40, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetUF() const { return LerPosicoes(QStringLiteral("UF"), {19, 76, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetCGF() const { return LerPosicoes(QStringLiteral("CGF"), {19, 80, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetCEP() const { return LerPosicoes(QStringLiteral("CEP"), {17, 99, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetDataEmissao() const { return LerPosicoes(QStringLiteral("DataEmissao"), {15, 117, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetDataEntradaSaida() const { return LerPosicoes(QStringLiteral("DataEntradaSaida"), {17, 117, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetHoraSaida() const { return LerPosicoes(QStringLiteral("HoraSaida"), {19, 117, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetObsRed() const { return LerPosicoes(QStringLiteral("ObsRed"), {54, 0, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetObsAdicionais() const { return LerPosicoes(QStringLiteral("Obs_Adicionais"), {0, 0, 60, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetAliquotaISS() const { return LerPosicoes(QStringLiteral("AliquotaISS"), {58, 0, 10, false, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetBaseISS() const { return LerPosicoes(QStringLiteral("BaseISS"), {58, 0, 10, false, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetValorISS() const { return LerPosicoes(QStringLiteral("ValorISS"), {58, 0, 10, false, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetValorServicos() const { return LerPosicoes(QStringLiteral("ValorServicos"), {58, 0, 10, false, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetBaseICMS() const { return LerPosicoes(QStringLiteral("BaseICMS"), {58, 0, 10, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetValorICMS() const { return LerPosicoes(QStringLiteral("ValorICMS"), {58, 29, 10, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetBaseICMSSubstituicao() const { return LerPosicoes(QStringLiteral("BaseICMSSubstituicao"), {58, 55, 10, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetValorICMSSubstituicao() const { return LerPosicoes(QStringLiteral("ValorICMSSubstituicao"), {58, 79, 10, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetValorTotal() const { return LerPosicoes(QStringLiteral("ValorTotal"), {58, 113, 13, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetValorFrete() const { return LerPosicoes(QStringLiteral("ValorFrete"), {60, 0, 10, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetValorOutras() const { return LerPosicoes(QStringLiteral("ValorOutras"), {60, 29, 10, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetValorIPI() const { return LerPosicoes(QStringLiteral("ValorIPI"), {60, 79, 10, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetValorContabil() const { return LerPosicoes(QStringLiteral("ValorContabil"), {60, 113, 10, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetRazaoSocialTransportadora() const { return LerPosicoes(QStringLiteral("RazaoSocialTransportadora"), {63, 0, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetFrete() const { return LerPosicoes(QStringLiteral("Frete"), {63, 75, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetCNPJTransportadora() const { return LerPosicoes(QStringLiteral("CNPJTransportadora"), {63, 105, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetEnderecoTransportadora() const { return LerPosicoes(QStringLiteral("EnderecoTransportadora"), {65, 0, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetCidadeTransportadora() const { return LerPosicoes(QStringLiteral("CidadeTransportadora"), {65, 68, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetUFTransportadora() const { return LerPosicoes(QStringLiteral("UFTransportadora"), {65, 95, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetCGFTransportadora() const { return LerPosicoes(QStringLiteral("CGFTransportadora"), {65, 105, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetVolumes() const { return LerPosicoes(QStringLiteral("Volumes"), {67, 3, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetEspecie() const { return LerPosicoes(QStringLiteral("Especie"), {67, 13, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetPesoBruto() const { return LerPosicoes(QStringLiteral("PesoBruto"), {67, 95, 8, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetPesoLiquido() const { return LerPosicoes(QStringLiteral("PesoLiquido"), {67, 113, 8, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetSelo() const { return LerPosicoes(QStringLiteral("Selo"), {76, 98, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetDataDoSelo() const { return LerPosicoes(QStringLiteral("DataDoSelo"), {77, 98, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetNumeroPedido() const { return LerPosicoes(QStringLiteral("NumeroPedido"), {71, 1, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetNomeVendedor() const { return LerPosicoes(QStringLiteral("NomeVendedor"), {72, 1, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetDescontoGlobal() const { return LerPosicoes(QStringLiteral("DescontoGlobal"), {73, 1, 0, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetObservacoes() const { return LerPosicoes(QStringLiteral("Observacoes"), {74, 1, 40, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetQtdePecas() const { return LerPosicoes(QStringLiteral("QtdePecas"), {74, 1, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetCodigoProduto() const { return LerPosicoes(QStringLiteral("CodigoProduto"), {0, 0, 6, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetDescricao() const { return LerPosicoes(QStringLiteral("Descricao"), {0, 15, 40, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetClassificacaoFiscal() const { return LerPosicoes(QStringLiteral("ClassificacaoFiscal"), {0, 54, 3, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetSituacaoTributaria() const { return LerPosicoes(QStringLiteral("SituacaoTributaria"), {0, 59, 3, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetUnidade() const { return LerPosicoes(QStringLiteral("Unidade"), {0, 70, 3, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetQuantidade() const { return LerPosicoes(QStringLiteral("Quantidade"), {0, 81, 9, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetPrecoUnitario() const { return LerPosicoes(QStringLiteral("PrecoUnitario"), {0, 94, 10, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetPrecoTotal() const { return LerPosicoes(QStringLiteral("PrecoTotal"), {0, 113, 12, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetAliquotaICMS() const { return LerPosicoes(QStringLiteral("AliquotaICMS"), {0, 129, 2, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetAliquotaIPI() const { return LerPosicoes(QStringLiteral("AliquotaIPI"), {0, 130, 2, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetNVrIpiItem() const { return LerPosicoes(QStringLiteral("NVrIpiItem"), {0, 131, 9, true, true, false, 1}); }
TPosicaoCampo TNotaConfig::GetReferencia() const { return LerPosicoes(QStringLiteral("Referencia"), {0, 8, 6, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetDpCol1Num() const { return LerPosicoes(QStringLiteral("Dp_Col1_Num"), {0, 0, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetDpCol1Venc() const { return LerPosicoes(QStringLiteral("Dp_Col1_Venc"), {0, 0, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetDpCol1Valor() const { return LerPosicoes(QStringLiteral("Dp_Col1_Valor"), {0, 0, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetDpCol2Num() const { return LerPosicoes(QStringLiteral("Dp_Col2_Num"), {0, 0, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetDpCol2Venc() const { return LerPosicoes(QStringLiteral("Dp_Col2_Venc"), {0, 0, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetDpCol2Valor() const { return LerPosicoes(QStringLiteral("Dp_Col2_Valor"), {0, 0, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetDpCol3Num() const { return LerPosicoes(QStringLiteral("Dp_Col3_Num"), {0, 0, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetDpCol3Venc() const { return LerPosicoes(QStringLiteral("Dp_Col3_Venc"), {0, 0, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetDpCol3Valor() const { return LerPosicoes(QStringLiteral("Dp_Col3_Valor"), {0, 0, 0, true, true, false, 0}); }
TPosicaoCampo TNotaConfig::GetVrExtenso() const { return LerPosicoes(QStringLiteral("VrExtenso"), {0, 0, 0, true, true, false, 0}); }
// clang-format on

bool TNotaConfig::GetImprimeDuplicatas() const { return LerBool(QStringLiteral("ImprimeDuplicatas"), false); }
bool TNotaConfig::GetImprimeVrExtenso() const { return LerBool(QStringLiteral("ImprimeVrExtenso"), false); }
bool TNotaConfig::GetImprimeQtdPecas() const { return LerBool(QStringLiteral("ImprimeQtdPecas"), false); }
int TNotaConfig::GetQtdLinVrExtenso() const { return LerInteger(QStringLiteral("QtdLinVrExtenso"), 2); }
int TNotaConfig::GetQtdeLinObserv() const { return LerInteger(QStringLiteral("QtdeLinObserv"), 5); }
int TNotaConfig::GetLinhaPrimeiroItem() const { return LerInteger(QStringLiteral("LinhaPrimeiroItem"), 23); }
int TNotaConfig::GetItensPorPagina() const { return LerInteger(QStringLiteral("ItensPorPagina"), 32); }
int TNotaConfig::GetLpi() const { return LerInteger(QStringLiteral("lpi"), 6); }
int TNotaConfig::GetLinhasPorPagina() const { return LerInteger(QStringLiteral("LinhasPorPagina"), 66); }
