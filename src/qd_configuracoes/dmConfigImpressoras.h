#pragma once

// Printer, scale and note-layout settings of the station. Every object reads
// and writes its section of qd_config.ini through its owner TLocalConfig at
// the moment of the call; nothing is cached.
#include <System.h>
#include <uAppCore.h>

#include <QString>

class TIniFile;
class TLocalConfig;

// The getters of a printer's device settings, with the defaults of a section
// that is absent: printer empty, serial communication, model 0, port empty,
// speed "9600", five lines fed, paper cut, one copy.
class TImpressoraConfigLeitura {
public:
    TImpressoraConfigLeitura(const TImpressoraConfigLeitura&) = delete;
    TImpressoraConfigLeitura& operator=(const TImpressoraConfigLeitura&) = delete;

    TLocalConfig& Owner() const { return FOwner; }
    QString Secao() const { return FSecao; }

    QString GetVelocidade() const;
    QString GetNomeImpPadrao() const;
    int GetTipoComunicacao() const;  // 0 serial port, 1 spooler, 2 file
    int GetModelo() const;           // 0 Daruma, 1 Elgin, 2 Bematech, 3 Nitere, -1 generic
    QString GetPorta() const;
    bool GetAtivarGuilhotina() const;
    int GetQtdeVias() const;
    int GetQtdeLinhasAvancar() const;

protected:
    // SecaoModelo: the spelling under which Modelo is read and written, the
    // same section of the file whatever its case; empty for Secao.
    // ChaveNomeAntigo: the key whose value (read with LerStringPadrao) is the
    // printer when the section names none; empty for no such key.
    TImpressoraConfigLeitura(TLocalConfig& Owner, const QString& Secao, const QString& SecaoModelo = {},
                             const QString& ChaveNomeAntigo = {});
    QString Chave(const QString& Ident) const;
    QString ChaveModelo() const;
    bool LerPreVisualizar() const;

    enum TExtrasDispositivo { edCabecalho = 1, edVias = 2, edPreVisualizar = 4 };
    // The receipt-printer driver's bundle, every value read from the file now.
    IConfigurationPtr MontarConfiguracaoDispositivo(int Extras) const;

private:
    TLocalConfig& FOwner;  // not owned; it owns this object
    QString FSecao;
    QString FSecaoModelo;
    QString FChaveNomeAntigo;
};

// The full set of nine settings, written by the printer-settings dialog.
class TImpressoraConfigCompleta : public TImpressoraConfigLeitura {
public:
    void SetVelocidade(const QString& Valor);
    void SetNomeImpPadrao(const QString& Valor);
    void SetTipoComunicacao(int Valor);
    void SetModelo(int Valor);
    void SetPorta(const QString& Valor);
    void SetAtivarGuilhotina(bool Valor);
    void SetQtdeLinhasAvancar(int Valor);
    bool GetPreVisualizar() const;
    void SetPreVisualizar(bool Valor);
    void SetQtdeVias(int Valor);

protected:
    using TImpressoraConfigLeitura::TImpressoraConfigLeitura;
};

// The short set: the printer's name and the preview (default on).
class TImpressoraConfigSimples {
public:
    TImpressoraConfigSimples(const TImpressoraConfigSimples&) = delete;
    TImpressoraConfigSimples& operator=(const TImpressoraConfigSimples&) = delete;

    TLocalConfig& Owner() const { return FOwner; }
    QString Secao() const { return FSecao; }

    QString GetNomeImpPadrao() const;
    void SetNomeImpPadrao(const QString& Valor);
    bool GetPreVisualizar() const;
    void SetPreVisualizar(bool Valor);

protected:
    TImpressoraConfigSimples(TLocalConfig& Owner, const QString& Secao);
    QString Chave(const QString& Ident) const;

private:
    TLocalConfig& FOwner;  // not owned; it owns this object
    QString FSecao;
};

// ---- Full members (section "ImpressoraPedidos" and so on as the file names them)

class TImpressoraOrcamentoConfig : public TImpressoraConfigCompleta {
public:
    explicit TImpressoraOrcamentoConfig(TLocalConfig& Owner);
};

class TImpressoraDAVConfig : public TImpressoraConfigCompleta {
public:
    explicit TImpressoraDAVConfig(TLocalConfig& Owner);
};

class TImpressoraPreVendaConfig : public TImpressoraConfigCompleta {
public:
    explicit TImpressoraPreVendaConfig(TLocalConfig& Owner);
};

// Without a printer of its own, the picking slip goes to the one older
// versions kept in "Impressoras.RomaneioSeparacao".
class TImpressoraRomaneioSepConfig : public TImpressoraConfigCompleta {
public:
    explicit TImpressoraRomaneioSepConfig(TLocalConfig& Owner);
};

class TImpressoraComprovanteCreditoConfig : public TImpressoraConfigCompleta {
public:
    explicit TImpressoraComprovanteCreditoConfig(TLocalConfig& Owner);
    // With the number of copies and the preview.
    IConfigurationPtr CriarConfiguracaoDispositivo() const;
};

class TImpressoraCarneConfig : public TImpressoraConfigCompleta {
public:
    explicit TImpressoraCarneConfig(TLocalConfig& Owner);
    // With the preview, without "impressao_comprovante.QtdeVias".
    IConfigurationPtr CriarConfiguracaoDispositivo() const;
};

// Modelo is kept under the spelling "ImpressoraServiceOs".
class TImpressoraServiceOSConfig : public TImpressoraConfigCompleta {
public:
    explicit TImpressoraServiceOSConfig(TLocalConfig& Owner);
};

class TImpressoraServiceOrcamentosConfig : public TImpressoraConfigCompleta {
public:
    explicit TImpressoraServiceOrcamentosConfig(TLocalConfig& Owner);
};

// Modelo is kept under the spelling "ImpressoraServiceOsTecnicaBobina".
class TImpressoraServiceOSTecnicaBobinaConfig : public TImpressoraConfigCompleta {
public:
    explicit TImpressoraServiceOSTecnicaBobinaConfig(TLocalConfig& Owner);
};

class TImpressoraPedidoCompraConfig : public TImpressoraConfigCompleta {
public:
    explicit TImpressoraPedidoCompraConfig(TLocalConfig& Owner);
};

// The cash desk's section is kept by hand: getters only, and no preview.
class TImpressoraCaixaConfig : public TImpressoraConfigLeitura {
public:
    explicit TImpressoraCaixaConfig(TLocalConfig& Owner);
    // With "impressao_comprovante.imprimir_cabecalho" from "extrato.imprimir_cabecalho".
    IConfigurationPtr CriarConfiguracaoDispositivo() const;
};

// ---- Short members

class TImpressoraRelatoriosConfig : public TImpressoraConfigSimples {
public:
    explicit TImpressoraRelatoriosConfig(TLocalConfig& Owner);
};

class TImpressoraBloquetosConfig : public TImpressoraConfigSimples {
public:
    explicit TImpressoraBloquetosConfig(TLocalConfig& Owner);
};

class TImpressoraComandasConfig : public TImpressoraConfigSimples {
public:
    explicit TImpressoraComandasConfig(TLocalConfig& Owner);
};

class TImpressoraNotaFiscalConfig : public TImpressoraConfigSimples {
public:
    explicit TImpressoraNotaFiscalConfig(TLocalConfig& Owner);
};

class TImpressoraEtiquetaCodBarraConfig : public TImpressoraConfigSimples {
public:
    explicit TImpressoraEtiquetaCodBarraConfig(TLocalConfig& Owner);
    QString GetProtocolo() const;  // the label printer's command language, "PPLB" by default
};

class TImpressoraOrcamentoPdfEmailConfig : public TImpressoraConfigSimples {
public:
    explicit TImpressoraOrcamentoPdfEmailConfig(TLocalConfig& Owner);
};

class TImpressoraDAVPdfEmailConfig : public TImpressoraConfigSimples {
public:
    explicit TImpressoraDAVPdfEmailConfig(TLocalConfig& Owner);
};

class TImpressoraPreVendaPdfEmailConfig : public TImpressoraConfigSimples {
public:
    explicit TImpressoraPreVendaPdfEmailConfig(TLocalConfig& Owner);
};

class TImpressoraServiceOSPdfEmailConfig : public TImpressoraConfigSimples {
public:
    explicit TImpressoraServiceOSPdfEmailConfig(TLocalConfig& Owner);
};

class TImpressoraServiceOrcamentosPdfEmailConfig : public TImpressoraConfigSimples {
public:
    explicit TImpressoraServiceOrcamentosPdfEmailConfig(TLocalConfig& Owner);
};

// No settings of its own; created and freed with the others.
class TImpressoraCupomCaixaConfig {
public:
    explicit TImpressoraCupomCaixaConfig(TLocalConfig& Owner) : FOwner(Owner) {}
    TLocalConfig& Owner() const { return FOwner; }

private:
    TLocalConfig& FOwner;  // not owned
};

// The scale's keys are read through TLocalConfig ("Balanca.Porta", ...).
class TBalancaConfig {
public:
    explicit TBalancaConfig(TLocalConfig& Owner) : FOwner(Owner) {}
    TLocalConfig& Owner() const { return FOwner; }

private:
    TLocalConfig& FOwner;  // not owned
};

// ---- Layout of the pre-printed model-1 note (section "Nota Fiscal")

// Where one field of the note is printed: at line DeltaY + Linha and column
// DeltaX + Coluna, padded or cut to Tamanho (0: the text's own width) by
// Alinhamento (0 left, 1 right, 2 centred); blanks instead of the text when
// Imprimir is false.
struct TPosicaoCampo {
    int Linha = 0;
    int Coluna = 0;
    int Tamanho = 0;
    bool Imprimir = true;
    bool Condensado = false;
    bool Negrito = false;
    Byte Alinhamento = 0;

    friend bool operator==(const TPosicaoCampo&, const TPosicaoCampo&) = default;
};

// A field key holds up to seven integers separated by ",", in the order of
// TPosicaoCampo; the first ones replace the built-in values, the rest keep
// them, and values after the seventh are ignored. A value that is not an
// integer (also an empty one, as after a trailing comma) raises EConvertError.
class TNotaConfig {
public:
    // ArquivoIni: the station file TLocalConfig opened, not owned; null
    // leaves DeltaX and DeltaY at 0 and every getter at its default.
    explicit TNotaConfig(TIniFile* ArquivoIni);
    TNotaConfig(const TNotaConfig&) = delete;
    TNotaConfig& operator=(const TNotaConfig&) = delete;

    TIniFile* ArquivoIni() const { return FArquivoIni; }
    // The offsets of the whole form, read at creation and by Recarregar only:
    // the note printer reloads them before each note.
    int DeltaX() const { return FDeltaX; }
    int DeltaY() const { return FDeltaY; }
    void Recarregar();

    TPosicaoCampo LerPosicoes(const QString& Chave, const TPosicaoCampo& Padrao) const;

    TPosicaoCampo GetNumero() const;
    TPosicaoCampo GetNumero2() const;
    TPosicaoCampo GetNoFolhas() const;
    TPosicaoCampo GetMarcaEntrada() const;
    TPosicaoCampo GetMarcaSaida() const;
    TPosicaoCampo GetDescricaoCFOP() const;
    TPosicaoCampo GetCFOP() const;
    TPosicaoCampo GetCFOPsAdicionais() const;
    TPosicaoCampo GetRazaoSocial() const;
    TPosicaoCampo GetCNPJ() const;
    TPosicaoCampo GetEndereco() const;
    TPosicaoCampo GetBairro() const;
    TPosicaoCampo GetCidade() const;
    TPosicaoCampo GetFone() const;
    TPosicaoCampo GetUF() const;
    TPosicaoCampo GetCGF() const;
    TPosicaoCampo GetCEP() const;
    TPosicaoCampo GetDataEmissao() const;
    TPosicaoCampo GetDataEntradaSaida() const;
    TPosicaoCampo GetHoraSaida() const;
    TPosicaoCampo GetObsRed() const;
    TPosicaoCampo GetObsAdicionais() const;
    TPosicaoCampo GetAliquotaISS() const;
    TPosicaoCampo GetBaseISS() const;
    TPosicaoCampo GetValorISS() const;
    TPosicaoCampo GetValorServicos() const;
    TPosicaoCampo GetBaseICMS() const;
    TPosicaoCampo GetValorICMS() const;
    TPosicaoCampo GetBaseICMSSubstituicao() const;
    TPosicaoCampo GetValorICMSSubstituicao() const;
    TPosicaoCampo GetValorTotal() const;
    TPosicaoCampo GetValorFrete() const;
    TPosicaoCampo GetValorOutras() const;
    TPosicaoCampo GetValorIPI() const;
    TPosicaoCampo GetValorContabil() const;
    TPosicaoCampo GetRazaoSocialTransportadora() const;
    TPosicaoCampo GetFrete() const;
    TPosicaoCampo GetCNPJTransportadora() const;
    TPosicaoCampo GetEnderecoTransportadora() const;
    TPosicaoCampo GetCidadeTransportadora() const;
    TPosicaoCampo GetUFTransportadora() const;
    TPosicaoCampo GetCGFTransportadora() const;
    TPosicaoCampo GetVolumes() const;
    TPosicaoCampo GetEspecie() const;
    TPosicaoCampo GetPesoBruto() const;
    TPosicaoCampo GetPesoLiquido() const;
    TPosicaoCampo GetSelo() const;
    TPosicaoCampo GetDataDoSelo() const;
    TPosicaoCampo GetNumeroPedido() const;
    TPosicaoCampo GetNomeVendedor() const;
    TPosicaoCampo GetDescontoGlobal() const;
    TPosicaoCampo GetObservacoes() const;
    TPosicaoCampo GetQtdePecas() const;
    // Fields of each item line; their Linha is only the start of a block,
    // the printer puts items from GetLinhaPrimeiroItem on.
    TPosicaoCampo GetCodigoProduto() const;
    TPosicaoCampo GetDescricao() const;
    TPosicaoCampo GetClassificacaoFiscal() const;
    TPosicaoCampo GetSituacaoTributaria() const;
    TPosicaoCampo GetUnidade() const;
    TPosicaoCampo GetQuantidade() const;
    TPosicaoCampo GetPrecoUnitario() const;
    TPosicaoCampo GetPrecoTotal() const;
    TPosicaoCampo GetAliquotaICMS() const;
    TPosicaoCampo GetAliquotaIPI() const;
    TPosicaoCampo GetNVrIpiItem() const;
    TPosicaoCampo GetReferencia() const;
    // Duplicates start on the Linha of Dp_Col1_Num.
    TPosicaoCampo GetDpCol1Num() const;
    TPosicaoCampo GetDpCol1Venc() const;
    TPosicaoCampo GetDpCol1Valor() const;
    TPosicaoCampo GetDpCol2Num() const;
    TPosicaoCampo GetDpCol2Venc() const;
    TPosicaoCampo GetDpCol2Valor() const;
    TPosicaoCampo GetDpCol3Num() const;
    TPosicaoCampo GetDpCol3Venc() const;
    TPosicaoCampo GetDpCol3Valor() const;
    TPosicaoCampo GetVrExtenso() const;

    bool GetImprimeDuplicatas() const;
    bool GetImprimeVrExtenso() const;
    bool GetImprimeQtdPecas() const;
    int GetQtdLinVrExtenso() const;
    int GetQtdeLinObserv() const;
    int GetLinhaPrimeiroItem() const;
    int GetItensPorPagina() const;
    int GetLpi() const;
    int GetLinhasPorPagina() const;

private:
    bool LerBool(const QString& Chave, bool Padrao) const;
    int LerInteger(const QString& Chave, int Padrao) const;

    TIniFile* FArquivoIni;  // not owned
    int FDeltaX = 0;
    int FDeltaY = 0;
};
