// The data every boleto operation works on: the title (one bank slip), its
// payer and guarantor, occurrence, liquidation, referenced NF-e and PIX data,
// the assignor, and the owning titles list. Plain fields are public; fields
// whose setter checks or derives something have X()/SetX(v).
//
// Money is Currency (four fixed places); dates are TDateTime, 0 = no date.
// A title is only created through its boleto component (CriarTituloNaLista):
// its defaults and several setters read the component's assignor and current
// bank layout.
#pragma once

#include "KitBoletoTipos.h"
#include "KitBoletoWS.h"

#include <Currency.h>
#include <System.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TKitBoleto;
class TKitTitulo;

class TKitOcorrencia {
public:
    explicit TKitOcorrencia(TKitTitulo* Titulo) : FTitulo(Titulo) {}
    TKitTipoOcorrencia Tipo = TKitTipoOcorrencia::RemessaRegistrar;
    TKitTitulo* Titulo() const { return FTitulo; }

private:
    TKitTitulo* FTitulo;   // not owned; the title owns this object
};

class TKitTituloLiquidacao {
public:
    int Banco = 0;   // -1 when the return holds no number there
    QString Agencia;
};

class TKitDadosNFe {
public:
    QString ChaveNFe;
    TDateTime EmissaoNFe;
    QString NumNFe;
    Currency ValorNFe;
};

class TKitListadeNFes {
public:
    TKitDadosNFe& New() { return *FItens.emplace_back(std::make_unique<TKitDadosNFe>()); }
    int Count() const { return int(FItens.size()); }
    TKitDadosNFe& Items(int Index) { return *FItens.at(size_t(Index)); }
    void Clear() { FItens.clear(); }

private:
    std::vector<std::unique_ptr<TKitDadosNFe>> FItens;
};

class TKitBoletoPIXQRCode {
public:
    QString EMV;
    QString Url;
    QString TxId;

    // Dynamic BR Code for the title's assignor: merchant name, city, postal
    // code (8 digits) and the PIX location Url.
    void GerarQRCodeDinamico(const QString& AUrl, const QString& ATxId, const TKitTitulo& Titulo);
};

class TKitSacadoAvalista {
public:
    TKitPessoa Pessoa = pNenhum;
    QString NomeAvalista, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP;
};

class TKitSacado {
public:
    TKitSacadoAvalista SacadoAvalista;
    TKitPessoa Pessoa = pNenhum;
    // CNPJCPF is kept as given (callers store it formatted).
    QString NomeSacado, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Email, Fone;
    QString MensagemCurta;   // Bradesco's short message to the payer

    QString GetNomeAvalista() const { return SacadoAvalista.NomeAvalista; }
};

class TKitTitulo {
public:
    explicit TKitTitulo(TKitBoleto* KitBoleto);
    TKitTitulo(const TKitTitulo&) = delete;
    TKitTitulo& operator=(const TKitTitulo&) = delete;

    QString Instrucao1, Instrucao2, Instrucao3;
    QString LocalPagamento;
    TKitOcorrencia OcorrenciaOriginal{this};
    TKitTipoDesconto TipoDesconto = 0;
    TKitTipoDesconto TipoDesconto2 = 0;
    TKitTipoDesconto TipoDesconto3 = 0;
    double PercentualMulta = 0;
    bool MultaValorFixo = false;
    QString SeuNumero;
    bool ImpressaoTipoA = true;
    int TotalParcelas = 0;
    Currency ValorAdicional;   // Bradesco's additional value
    TDateTime DataDocumento;
    QString NumeroDocumento;
    QString EspecieDoc = QStringLiteral("DM");
    TKitAceiteTitulo Aceite = acNao;
    TDateTime DataProcessamento;
    QString UsoBanco;
    QString EspecieMod;
    QStringList Mensagem;
    QStringList Informativo;
    TKitSacado Sacado;
    TKitTituloLiquidacao Liquidacao;
    QString ArquivoLogoEmp;
    QStringList MotivoRejeicaoComando;
    QStringList DescricaoMotivoRejeicaoComando;
    int LinhaRetorno = 0;   // the return file's line it was read from (1-based); 0: not read from one
    TDateTime DataOcorrencia, DataCredito, DataAbatimento;
    TDateTime DataDesconto, DataDesconto2, DataDesconto3;
    TDateTime DataMoraJuros;
    TDateTime DataMulta;   // 0: the day after Vencimento
    TDateTime DataBaixa, DataLimitePagto;
    Currency ValorDespesaCobranca, ValorAbatimento;
    Currency ValorDesconto, ValorDesconto2, ValorDesconto3;   // money, or a percentage for kinds 2, 5, 6
    // The interest, in the one of the two its kind (CodigoMoraJuros) names:
    // money a day or a month, or a rate in per cent a month (a day for
    // cjTaxaDiaria). A title may hold both, the money a day and the monthly
    // rate it was worked out from. A remittance writes the one its interest
    // code takes; a return fills the money, the interest the payer paid.
    Currency ValorMoraJuros;
    double TaxaMoraJuros = 0;
    Currency ValorIOF, ValorOutrasDespesas, ValorOutrosCreditos, ValorRecebido;
    QString TextoLivre;
    QString CodigoLiquidacao, CodigoLiquidacaoDescricao;
    bool EmitidoPeloBanco = false;
    TKitCodigoNegativacao CodigoNegativacao = 0;
    TKitCodigoJuros CodigoMoraJuros = cjValorDia;
    QString CodigoGeracao = QStringLiteral("2");
    Currency ValorPago;
    TKitCaracTitulo CaracTitulo = tcSimples;
    TKitListadeNFes ListaDadosNFe;
    TKitBoletoRetornoWS RetornoWeb;
    QString CodigoRegistro508;   // Banco do Brasil's record 508

    TKitBoleto* KitBoleto() const { return FKitBoleto; }

    int Parcela() const { return FParcela; }
    void SetParcela(int Value);
    TDateTime Vencimento() const { return FVencimento; }
    void SetVencimento(TDateTime Value);
    TDateTime DataProtesto() const { return FProtesto.Data; }
    void SetDataProtesto(TDateTime Value);
    int DiasDeProtesto() const { return FProtesto.Dias; }
    void SetDiasDeProtesto(int Value);
    TKitTipoDiasIntrucao TipoDiasProtesto() const { return FProtesto.Tipo; }
    void SetTipoDiasProtesto(TKitTipoDiasIntrucao Value);
    TDateTime DataNegativacao() const { return FNegativacao.Data; }
    void SetDataNegativacao(TDateTime Value);
    int DiasDeNegativacao() const { return FNegativacao.Dias; }
    void SetDiasDeNegativacao(int Value);
    TKitTipoDiasIntrucao TipoDiasNegativacao() const { return FNegativacao.Tipo; }
    void SetTipoDiasNegativacao(TKitTipoDiasIntrucao Value);

    // Readers of the own number go through the getter: an all-zero own number
    // gives way to the one a web-service registration returned.
    QString NossoNumero();
    void SetNossoNumero(const QString& Value);
    QString Carteira() const { return FCarteira; }
    void SetCarteira(const QString& Value);
    QString CodigoMora() const { return FCodigoMora; }
    void SetCodigoMora(const QString& Value);
    Currency ValorDocumento() const { return FValorDocumento; }
    void SetValorDocumento(Currency Value);   // cents, half to even (ABNT NBR 5891)
    TKitBoletoPIXQRCode& QrCode();

    // A kind of rate (cjTaxaMensal, cjTaxaDiaria), or none given and the
    // interest code the FEBRABAN one of a monthly rate ("2", Sicredi's "B").
    bool MoraEmTaxa() const;
    // Interest to charge: a value or a rate above zero.
    bool TemMoraJuros() const { return ValorMoraJuros > Currency() || TaxaMoraJuros > 0; }

private:
    // Protest and negativation follow the same rule on their own fields.
    struct TDatasInstrucao {
        TDateTime Data;
        int Dias = 0;
        TKitTipoDiasIntrucao Tipo = diCorridos;
    };
    void Recalcular(TDatasInstrucao& D) const;
    void SetData(TDatasInstrucao& D, TDateTime Value);
    void SetDias(TDatasInstrucao& D, int Value);
    void SetTipo(TDatasInstrucao& D, TKitTipoDiasIntrucao Value);
    int TamanhoMaximoNossoNumero(const QString& NossoNumero) const;

    TKitBoleto* FKitBoleto;   // not owned; the component owns its titles
    int FParcela = 0;
    TDateTime FVencimento;
    TDatasInstrucao FProtesto, FNegativacao;
    QString FNossoNumero;
    QString FCarteira;
    QString FCodigoMora;
    Currency FValorDocumento;
    TKitBoletoPIXQRCode FQrCode;
};

class TListadeBoletos {
public:
    int Add(std::unique_ptr<TKitTitulo> Titulo);
    TKitTitulo& Items(int Index) const;
    TKitTitulo& operator[](int Index) const { return Items(Index); }
    int Count() const { return int(FItens.size()); }
    void Clear() { FItens.clear(); }
    void Delete(int Index) { FItens.erase(FItens.begin() + Index); }

private:
    std::vector<std::unique_ptr<TKitTitulo>> FItens;
};

class TKitCedenteWS {
public:
    QString ClientID, ClientSecret, KeyUser, Scope;
    bool IndicadorPix = false, IndicadorEmail = false, IndicadorSMS = false;
};

class TKitBoletoChavePIX {
public:
    TKitPIXTipoChave TipoChavePIX = tchNenhuma;
    QString Chave;
};

class TKitCedente {
public:
    explicit TKitCedente(TKitBoleto* KitBoleto) : FKitBoleto(KitBoleto) {}

    QString Nome, FantasiaCedente, CodigoCedente, CodigoTransmissao;
    QString AgenciaDigito, ContaDigito, Modalidade, Convenio;
    TKitTipoCarteira TipoCarteira = tctSimples;
    TKitResponEmissao ResponEmissao = tbCliEmite;
    TKitCaracTitulo CaracTitulo = tcSimples;
    QString Logradouro, NumeroRes, Complemento, Bairro, Cidade, UF, CEP, Telefone, CodigoFlash;
    QString DigitoVerificadorAgenciaConta;
    TKitCedenteWS CedenteWS;   // held for completeness; never sent anywhere here
    TKitIdentDistribuicao IdentDistribuicao = tbClienteDistribui;
    QString Operacao;
    TKitBoletoChavePIX PIX;
    TKitIntegradoraBoleto IntegradoraBoleto = tibNenhum;
    int TipoDocumento = 1;

    TKitBoleto* KitBoleto() const { return FKitBoleto; }
    // Branch and account: an integer is left-padded to the current layout's
    // length; anything with letters is kept as given.
    QString Agencia() const { return FAgencia; }
    void SetAgencia(const QString& Value);
    QString Conta() const { return FConta; }
    void SetConta(const QString& Value);
    // Validated as CPF or CNPJ and stored formatted; set TipoInscricao first.
    QString CNPJCPF() const { return FCNPJCPF; }
    void SetCNPJCPF(const QString& Value);
    TKitPessoaCedente TipoInscricao() const { return FTipoInscricao; }
    void SetTipoInscricao(TKitPessoaCedente Value) { FTipoInscricao = Value; }

private:
    TKitBoleto* FKitBoleto;   // not owned
    QString FAgencia, FConta, FCNPJCPF;
    TKitPessoaCedente FTipoInscricao = pJuridica;
};
