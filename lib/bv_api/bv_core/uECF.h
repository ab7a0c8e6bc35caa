// The fiscal printer (ECF) as the system sees it, whatever the model
// (unit uAppCore): the interface IECF and the driver base TCustomECF, which
// keeps the state that does not depend on the model (items sold, how errors
// and warnings are shown, TEF mode), logs each step, shows the hourglass
// around the long ones, and hands every printer operation to a hook that each
// vendor's driver overrides. Drivers are used from the UI thread only.
#pragma once

#include "uECFFramework.h"
#include "uECFRegistros.h"

#include <Currency.h>
#include <SysUtils.h>
#include <System.h>

#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>

// Shared pointers to these two are all this header needs, so the names are enough and whoever
// includes it does not depend on their definitions. Code that calls a method on the logger has to
// include the full class itself.
class IConfiguration;
class ILogger;
using IConfigurationPtr = std::shared_ptr<IConfiguration>;
using ILoggerPtr = std::shared_ptr<ILogger>;

// The consumer named on a coupon. No class of the system implements it.
class IConsumidorEcf {
public:
    // Virtual so that deleting a consumer through this interface runs the destructor of the class
    // behind it.
    virtual ~IConsumidorEcf() = default;
    virtual QString GetCPFCNPJ() const = 0;
    virtual QString GetNome() const = 0;
    virtual QString GetEndereco() const = 0;
    // AbrirCupom takes the consumer by non-const reference, so the printer side is able to call
    // this setter. After opening a coupon, a caller should not assume that GetNome still answers
    // what it did before.
    virtual void SetNome(const QString& Valor) = 0;
};

// Tributacao of a sold item.
enum : Byte { trICMS = 0, trNaoIncidencia = 1, trIsento = 2, trSubstituicao = 3, trISS = 4 };
// Tipo of a discount or surcharge.
enum : Byte { adDescontoValor = 0, adDescontoPercentual = 1, adAcrescimoValor = 2, adAcrescimoPercentual = 3 };
// The open document (GetDocumentoAberto).
enum : Byte {
    // These are alternatives, not bits, so compare them with ==. daComprovanteVinculado is 3 and 1
    // | 2 is also 3, so a mask test with & would take a linked voucher for a fiscal coupon.
    daNenhum = 0,
    daCupomFiscal = 1,
    daRecebimentoNaoFiscal = 2,
    daComprovanteVinculado = 3,
    daRelatorioGerencial = 4
};
// Bits of the status word (GetStatus; GetFlagsFiscais answers only the
// fiscal-memory ones: 4, 8, 16, 32, 64 and 1024).
enum : Word {
    // Each value is one bit and they add up: a coupon that is open and in payment reads 4 | 8 =
    // 12. Test with &, because == stops matching as soon as another flag joins, as when
    // stPoucoPapel turns 12 into 268. The fiscal-memory bits together make the mask 1148.
    stDesligada = 2,
    stCupomAberto = 4,
    stEmPagamento = 8,
    stRZEfetuada = 16,
    stHorarioVerao = 32,
    stCupomCancelavel = 64,
    stFimPapel = 128,
    stPoucoPapel = 256,
    stGavetaAberta = 512,
    stMemoriaFiscalCheia = 1024,
    stRZPendente = 2048,
    stEmErro = 4096,
};

// The identification of the point-of-sale program, fourteen values in order.
using TIdentificacaoPAFECF = std::array<QString, 14>;
// Stored and read back by callers; nothing raises it.
using TEventoEcf = std::function<void()>;

// Callers hold a printer through this interface. Text comes back in reference parameters, while
// amounts, dates and flags are returned. The getters marked const answer from the driver's own
// memory or its class record. The other getters are non-const because their hook may have to query
// the printer, so a call can cost an exchange with the device and two calls in a row can differ.
class IECF {
public:
    virtual ~IECF() = default;
    virtual bool GetExibirAvisos() const = 0;
    virtual int GetItensVendidos() const = 0;
    virtual void SetExibirAvisos(bool Valor) = 0;
    virtual void SetProgramacaoInterativa(bool Valor) = 0;
    virtual bool GetConsumidorIdentificado() const = 0;
    virtual bool GetProgramacaoInterativa() const = 0;
    virtual int CodigoDriver() const = 0;
    virtual void Fabricante(QString& Texto) const = 0;
    virtual void NomeDriver(QString& Texto) const = 0;
    virtual void AbrirPortaSerial(const QString& Porta) = 0;
    virtual void FecharPortaSerial() = 0;
    // Consumidor is a reference, so a caller with nobody to name still has to pass an object. COO
    // is a non-const reference, through which the driver can answer, so it must be a variable.
    virtual void AbrirCupom(IConsumidorEcf& Consumidor, QString& COO) = 0;
    // The rate is picked by position here and by its text in VenderItemPorAliquota. Tributacao and
    // TipoDesconto are both plain Byte, so the compiler accepts a swap: 1 is trNaoIncidencia in
    // the first and adDescontoPercentual in the second. TipoDesconto also decides how Desconto is
    // read: 5 is an amount under code 0 and a percentage under code 1.
    virtual void VenderItem(const QString& Codigo, const QString& Descricao, Byte Tributacao, int PosicaoAliquota,
                            double Quantidade, const QString& Unidade, Currency ValorUnitario, Byte TipoDesconto,
                            Currency Desconto) = 0;
    virtual void VenderItemPorAliquota(const QString& Codigo, const QString& Descricao, Byte Tributacao,
                                       const QString& Aliquota, double Quantidade, const QString& Unidade,
                                       Currency ValorUnitario, Byte TipoDesconto, Currency Desconto) = 0;
    virtual void CancelarItem(int Item) = 0;
    // Cancels item number ItensVendidos (0 with none sold) and leaves the count.
    virtual void CancelarUltimoItem() = 0;
    virtual void CancelarCupom() = 0;
    // All seven arguments are text, the amount included, so the compiler cannot catch a wrong
    // order. COOCupom and COOComprovante stand side by side and are the easiest to exchange.
    virtual void EstornarComprovanteVinculado(const QString& FormaPgto, const QString& Valor, const QString& COOCupom,
                                              const QString& COOComprovante, const QString& CPF, const QString& Nome,
                                              const QString& Endereco) = 0;
    // Tipo carries the direction as well as the unit, so Valor needs no sign: a surcharge of 2.00
    // is adAcrescimoValor with 2, not adDescontoValor with -2.
    virtual void AplicarAcrescimoDescontoItem(int Item, Byte Tipo, Currency Valor) = 0;
    virtual void EfetuarPagamento(const QString& FormaPgto, const QString& DescricaoAdicional, Currency Valor) = 0;
    virtual void TotalizarCupom(Byte Tipo, Currency Valor) = 0;
    virtual void FecharCupom(const QString& Mensagem) = 0;
    virtual void EstornarFormaPagamento(const QString& FormaOrigem, const QString& FormaDestino, Currency Valor) = 0;
    virtual void LeituraX(bool ViaSerial) = 0;
    virtual void ReducaoZ() = 0;
    virtual void ReducaoZComAjusteRelogio(TDateTime DataHora) = 0;
    // Completa and ViaSerial open the argument list here but close it in LeituraMFPorReducao.
    // Being two neighbouring bools, they can be exchanged without a compiler message.
    virtual void LeituraMFPorData(bool Completa, bool ViaSerial, TDateTime DataInicial, TDateTime DataFinal) = 0;
    virtual void LeituraMFPorReducao(const QString& ReducaoInicial, const QString& ReducaoFinal, bool Completa,
                                     bool ViaSerial) = 0;
    virtual void Sangria(const QString& Observacao, Currency Valor) = 0;
    virtual void Suprimento(const QString& FormaPgto, Currency Valor) = 0;
    // EArgumentoInvalido for an index below 0, before anything is sent.
    virtual void AbrirRelatorioGerencial(int Indice) = 0;
    // Hands the printer at most five lines at a time, in order.
    virtual void ImprimirRelatorioGerencial(const QString& Texto) = 0;
    virtual void FecharRelatorioGerencial() = 0;
    // Valor is a double here, while most payment operations take Currency. An amount such as 0.10
    // has no exact binary form, so it has to be rounded before it is turned into cents or compared
    // with a Currency total.
    virtual void AbrirComprovanteVinculado(const QString& FormaPgto, int Parcelas, double Valor,
                                           const QString& COO) = 0;
    virtual void ImprimirComprovanteVinculado(const QString& Texto) = 0;
    virtual void FecharComprovanteVinculado() = 0;
    virtual void SegundaViaComprovanteVinculado() = 0;
    virtual void RegistrarRecebimentoNaoFiscal(const QString& Texto1, const QString& Texto2, Currency Valor) = 0;
    // The consumer comes as three strings here, not as an IConsumidorEcf as in AbrirCupom.
    // CancelarRecebimentoNaoFiscal asks for the same three, and this interface has no getter that
    // gives them back, so a caller that may cancel has to keep them.
    virtual void AbrirRecebimentoNaoFiscal(const QString& CPF, const QString& Nome, const QString& Endereco) = 0;
    virtual void EfetuarRecebimentoNaoFiscal(int IndiceTotalizador, Currency Valor) = 0;
    virtual void IniciarFechamentoRecebimento(Byte Tipo, Currency Valor) = 0;
    // Parcelas is text here but an int in AbrirComprovanteVinculado, so a caller that uses one
    // count for both has to convert it.
    virtual void EfetuarPagamentoRecebimento(const QString& FormaPgto, const QString& Parcelas, Currency Valor,
                                             const QString& Descricao) = 0;
    virtual void FecharRecebimentoNaoFiscal(const QString& Mensagem) = 0;
    virtual void CancelarRecebimentoNaoFiscal(const QString& CPF, const QString& Nome, const QString& Endereco) = 0;
    virtual TDateTime GetDataMudancaSoftwareBasico() = 0;
    virtual TDateTime GetDataSoftwareBasico() = 0;
    virtual void GetMFAdicional(QString& Texto) = 0;
    virtual void GetMarca(QString& Texto) = 0;
    virtual void GetModelo(QString& Texto) = 0;
    virtual void GetTipo(QString& Texto) = 0;
    virtual void GetCOO(QString& COO) = 0;
    virtual void GetNumeroSerieECF(QString& Texto) = 0;
    virtual void GetNumeroSerieMFD(QString& Texto) = 0;
    virtual void GetNumeroECF(QString& Texto) = 0;
    virtual void GetNumeroLoja(QString& Texto) = 0;
    virtual void GetVersaoFirmware(QString& Texto) = 0;
    virtual void GetNumeroUsuario(QString& Texto) = 0;
    virtual void GetCodigoNacionalECF(QString& Codigo) = 0;
    // This value and the three after it travel as QVariant, while GetCOO, GetCRZ and GetCRO use
    // QString. The type inside is the driver's choice, so convert it instead of assuming one, and
    // check isValid first: a default QVariant holds nothing.
    virtual void GetCCF(QVariant& CCF) = 0;
    virtual void GetCDC(QVariant& CDC) = 0;
    virtual void GetCRG(QVariant& CRG) = 0;
    virtual void GetCNF(QVariant& CNF) = 0;
    virtual void GetCRZ(QString& CRZ) = 0;
    virtual void GetCRO(QString& CRO) = 0;
    virtual Currency GetGrandeTotal() = 0;
    virtual bool GetRZPendente() = 0;
    virtual TDateTime GetDataHora() = 0;
    virtual TDateTime GetDataMovimento() = 0;
    virtual bool GetLigada() = 0;
    virtual Word GetStatus() = 0;
    // Narrower than GetStatus. A bit outside the fiscal-memory group says nothing here: a clear
    // 128 (stFimPapel) in this answer is no evidence that there is paper, so ask GetStatus for
    // that.
    virtual Word GetFlagsFiscais() = 0;
    virtual IDadosUltimaRZPtr GetDadosUltimaRZ() = 0;
    virtual TDateTime GetDataHoraUltimaRZ() = 0;
    virtual Currency GetVendaBruta() = 0;
    virtual Currency GetTotalSangrias() = 0;
    virtual Currency GetTotalSuprimentos() = 0;
    virtual Currency GetSubTotal() = 0;
    virtual void DownloadSB(const QString& Arquivo) = 0;
    virtual void GetVersaoSB(QString& Versao) = 0;
    virtual IMeiosPgtoPtr GetMeiosPgto() = 0;
    virtual void GetCOOInicialFinal(QString& COOInicial, QString& COOFinal) = 0;
    virtual void GetAliquotas(TDoubleArray& Aliquotas) = 0;
    virtual Byte GetDocumentoAberto() = 0;
    virtual bool GetDocumentoCancelavel() = 0;
    virtual void AbrirGaveta() = 0;
    virtual bool GetGavetaAberta() = 0;
    virtual bool GetPossuiGuilhotina() = 0;
    virtual void AcionarGuilhotina() = 0;
    virtual void ProgramarFormasPgto(const TFormasPgtoEcfArray& Formas) = 0;
    virtual void ProgramarLinhasEntreCupons(int Linhas) = 0;
    virtual void AberturaDoDia(const QString& FormaPgto, Currency Valor) = 0;
    virtual void EntrarModoTEF() = 0;
    virtual void SairModoTEF() = 0;
    // Arquivo is read and written: an empty name becomes the driver's default.
    virtual void GerarEspelhoMFDPorData(QString& Arquivo, const QString& Usuario, TDateTime DataInicial,
                                        TDateTime DataFinal) = 0;
    virtual void GerarEspelhoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,
                                       const QString& Usuario) = 0;
    // TipoGeracao and UnicoArquivo are adjacent Bytes and can be exchanged unnoticed; the variant
    // by COO takes just the first. Arquivo has to be a variable, since a literal does not bind to
    // a non-const reference, and the name to open afterwards is the one it holds after the call.
    virtual void GerarArquivoMFDPorData(QString& Arquivo, const QString& Usuario, TDateTime DataInicial,
                                        TDateTime DataFinal, Byte TipoGeracao, Byte UnicoArquivo) = 0;
    virtual void GerarArquivoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,
                                       const QString& Usuario, Byte TipoGeracao) = 0;
    virtual void DownloadMF(const QString& Arquivo) = 0;
    virtual void GetArquivoRelatorio(Byte Tipo, QString& Arquivo) = 0;
    virtual bool GetTentarNovamenteEmErro() const = 0;
    virtual TEventoEcf GetEvento() const = 0;
    virtual void SetTentarNovamenteEmErro(bool Valor) = 0;
    virtual void SetEvento(TEventoEcf Valor) = 0;
    // Leaves the printer free for a new document: closes whatever is open.
    virtual void FecharDocumentoAnterior() = 0;
    virtual bool GetModoTEF() const = 0;
    virtual void ConfigurarPorta(const QString& Porta, const QString& BaudRate) = 0;
};
using IECFPtr = std::shared_ptr<IECF>;

// A hook a driver leaves alone fails with EAbstractError when called.
QD_DECLARE_EXCEPTION(EAbstractError, Exception)

class TCustomECF : public IECF {
public:
    // Classe() is pure virtual, and while this constructor or the destructor runs the object
    // counts as a plain TCustomECF. Neither may therefore use CodigoDriver, Fabricante or
    // NomeDriver, which call Classe(); they work once the derived driver is constructed.
    TCustomECF();
    ~TCustomECF() override;
    // A copy would keep its own item count, consumer flag and TEF flag for the same printer, and
    // the two sets would drift apart. Share one driver through IECFPtr instead.
    TCustomECF(const TCustomECF&) = delete;
    TCustomECF& operator=(const TCustomECF&) = delete;

    // The driver's class, answering CodigoDriver, Fabricante and NomeDriver.
    virtual const TClasseEcf& Classe() const = 0;
    // The driver's own logger: every "[ECF]" line goes through it.
    const ILoggerPtr& Logger() const { return FLogger; }
    // Where the driver asks whether to send a failed command again and shows
    // the printer's warnings; taken from the registry's
    // (TEcfFramework::Pergunta) when the driver is made. Unset (a batch),
    // nobody is asked: a warning goes unseen and a failed command raises its
    // error instead of asking.
    TPergunta OnPergunta;

    bool GetExibirAvisos() const override { return FExibirAvisos; }
    int GetItensVendidos() const override { return FItensVendidos; }
    void SetExibirAvisos(bool Valor) override { FExibirAvisos = Valor; }
    void SetProgramacaoInterativa(bool Valor) override { FProgramacaoInterativa = Valor; }
    bool GetConsumidorIdentificado() const override { return FConsumidorIdentificado; }
    bool GetProgramacaoInterativa() const override { return FProgramacaoInterativa; }
    // This and the next two call function pointers in the record that Classe() returns, without
    // testing them for null. A driver therefore has to fill in all three pointers of its
    // TClasseEcf. No hook is involved, so they answer before a port is opened.
    int CodigoDriver() const override { return Classe().CodigoDriver(); }
    void Fabricante(QString& Texto) const override { Classe().Fabricante(Texto); }
    void NomeDriver(QString& Texto) const override { Classe().NomeDriver(Texto); }
    // The operations from here on are the fixed outer layer. A driver overrides the matching Do
    // hook and leaves the public method alone; replacing the public one would bypass the state and
    // the logging that the base keeps around the hook.
    void AbrirPortaSerial(const QString& Porta) override;
    void FecharPortaSerial() override;
    void AbrirCupom(IConsumidorEcf& Consumidor, QString& COO) override;
    void VenderItem(const QString& Codigo, const QString& Descricao, Byte Tributacao, int PosicaoAliquota,
                    double Quantidade, const QString& Unidade, Currency ValorUnitario, Byte TipoDesconto,
                    Currency Desconto) override;
    void VenderItemPorAliquota(const QString& Codigo, const QString& Descricao, Byte Tributacao,
                               const QString& Aliquota, double Quantidade, const QString& Unidade,
                               Currency ValorUnitario, Byte TipoDesconto, Currency Desconto) override;
    void CancelarItem(int Item) override;
    // With three items sold this asks for item 3. The count stays at 3, so a second call asks for
    // item 3 again instead of moving back to item 2; to cancel an earlier item, give its number to
    // CancelarItem.
    void CancelarUltimoItem() override;
    void CancelarCupom() override;
    void EstornarComprovanteVinculado(const QString& FormaPgto, const QString& Valor, const QString& COOCupom,
                                      const QString& COOComprovante, const QString& CPF, const QString& Nome,
                                      const QString& Endereco) override;
    void AplicarAcrescimoDescontoItem(int Item, Byte Tipo, Currency Valor) override;
    void EfetuarPagamento(const QString& FormaPgto, const QString& DescricaoAdicional, Currency Valor) override;
    void TotalizarCupom(Byte Tipo, Currency Valor) override;
    void FecharCupom(const QString& Mensagem) override;
    void EstornarFormaPagamento(const QString& FormaOrigem, const QString& FormaDestino, Currency Valor) override;
    void LeituraX(bool ViaSerial) override;
    void ReducaoZ() override;
    void ReducaoZComAjusteRelogio(TDateTime DataHora) override;
    void LeituraMFPorData(bool Completa, bool ViaSerial, TDateTime DataInicial, TDateTime DataFinal) override;
    void LeituraMFPorReducao(const QString& ReducaoInicial, const QString& ReducaoFinal, bool Completa,
                             bool ViaSerial) override;
    void Sangria(const QString& Observacao, Currency Valor) override;
    void Suprimento(const QString& FormaPgto, Currency Valor) override;
    void AbrirRelatorioGerencial(int Indice) override;
    // Because the text goes out in pieces, it is not all or nothing: twelve lines need at least
    // three pieces, and an error on a later one leaves the earlier ones already handed over.
    // Sending the whole text again would then repeat them.
    void ImprimirRelatorioGerencial(const QString& Texto) override;
    void FecharRelatorioGerencial() override;
    void AbrirComprovanteVinculado(const QString& FormaPgto, int Parcelas, double Valor, const QString& COO) override;
    void ImprimirComprovanteVinculado(const QString& Texto) override;
    void FecharComprovanteVinculado() override;
    void SegundaViaComprovanteVinculado() override;
    void RegistrarRecebimentoNaoFiscal(const QString& Texto1, const QString& Texto2, Currency Valor) override;
    void AbrirRecebimentoNaoFiscal(const QString& CPF, const QString& Nome, const QString& Endereco) override;
    void EfetuarRecebimentoNaoFiscal(int IndiceTotalizador, Currency Valor) override;
    void IniciarFechamentoRecebimento(Byte Tipo, Currency Valor) override;
    void EfetuarPagamentoRecebimento(const QString& FormaPgto, const QString& Parcelas, Currency Valor,
                                     const QString& Descricao) override;
    void FecharRecebimentoNaoFiscal(const QString& Mensagem) override;
    void CancelarRecebimentoNaoFiscal(const QString& CPF, const QString& Nome, const QString& Endereco) override;
    TDateTime GetDataMudancaSoftwareBasico() override;
    TDateTime GetDataSoftwareBasico() override;
    void GetMFAdicional(QString& Texto) override;
    void GetMarca(QString& Texto) override;
    void GetModelo(QString& Texto) override;
    void GetTipo(QString& Texto) override;
    void GetCOO(QString& COO) override;
    void GetNumeroSerieECF(QString& Texto) override;
    void GetNumeroSerieMFD(QString& Texto) override;
    void GetNumeroECF(QString& Texto) override;
    void GetNumeroLoja(QString& Texto) override;
    void GetVersaoFirmware(QString& Texto) override;
    void GetNumeroUsuario(QString& Texto) override;
    // Goes directly to the hook, with no log line or hourglass of its own. The same holds for the
    // other operations below whose body just calls a hook, so when one of them is slow or fails, a
    // trace exists only if the driver or the caller writes it.
    void GetCodigoNacionalECF(QString& Codigo) override { DoGetCodigoNacionalECF(Codigo); }
    void GetCCF(QVariant& CCF) override;
    void GetCDC(QVariant& CDC) override;
    void GetCRG(QVariant& CRG) override;
    void GetCNF(QVariant& CNF) override;
    void GetCRZ(QString& CRZ) override;
    void GetCRO(QString& CRO) override;
    Currency GetGrandeTotal() override;
    bool GetRZPendente() override;
    TDateTime GetDataHora() override;
    TDateTime GetDataMovimento() override;
    bool GetLigada() override;
    Word GetStatus() override;
    Word GetFlagsFiscais() override;
    IDadosUltimaRZPtr GetDadosUltimaRZ() override;
    TDateTime GetDataHoraUltimaRZ() override { return DoGetDataHoraUltimaRZ(); }
    // Currency already holds four decimals: the hook's amount as it is.
    Currency GetVendaBruta() override { return DoGetVendaBruta(); }
    Currency GetTotalSangrias() override { return DoGetTotalSangrias(); }
    Currency GetTotalSuprimentos() override { return DoGetTotalSuprimentos(); }
    Currency GetSubTotal() override { return DoGetSubTotal(); }
    void DownloadSB(const QString& Arquivo) override { DoDownloadSB(Arquivo); }
    void GetVersaoSB(QString& Versao) override { DoGetVersaoSB(Versao); }
    IMeiosPgtoPtr GetMeiosPgto() override;
    void GetCOOInicialFinal(QString& COOInicial, QString& COOFinal) override;
    void GetAliquotas(TDoubleArray& Aliquotas) override { DoGetAliquotas(Aliquotas); }
    // Asks the hook on each call instead of keeping a copy here, so there is no second record that
    // could disagree with the printer. When several decisions must agree, keep the answer in a
    // local variable.
    Byte GetDocumentoAberto() override { return DoGetDocumentoAberto(); }
    bool GetDocumentoCancelavel() override { return DoGetDocumentoCancelavel(); }
    void AbrirGaveta() override;
    bool GetGavetaAberta() override { return DoGetGavetaAberta(); }
    bool GetPossuiGuilhotina() override { return DoGetPossuiGuilhotina(); }
    void AcionarGuilhotina() override;
    void ProgramarFormasPgto(const TFormasPgtoEcfArray& Formas) override;
    void ProgramarLinhasEntreCupons(int Linhas) override { DoProgramarLinhasEntreCupons(Linhas); }
    void AberturaDoDia(const QString& FormaPgto, Currency Valor) override;
    void EntrarModoTEF() override;
    void SairModoTEF() override;
    void GerarEspelhoMFDPorData(QString& Arquivo, const QString& Usuario, TDateTime DataInicial,
                                TDateTime DataFinal) override;
    void GerarEspelhoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,
                               const QString& Usuario) override;
    void GerarArquivoMFDPorData(QString& Arquivo, const QString& Usuario, TDateTime DataInicial, TDateTime DataFinal,
                                Byte TipoGeracao, Byte UnicoArquivo) override;
    void GerarArquivoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,
                               const QString& Usuario, Byte TipoGeracao) override;
    void DownloadMF(const QString& Arquivo) override { DoDownloadMF(Arquivo); }
    void GetArquivoRelatorio(Byte Tipo, QString& Arquivo) override { DoGetArquivoRelatorio(Tipo, Arquivo); }
    // The field is private, so a driver that wants to honour this setting reads it here. The base
    // sets no limit on the number of attempts in this flag: it is a plain yes or no.
    bool GetTentarNovamenteEmErro() const override { return FTentarNovamenteEmErro; }
    // Hands out a copy, so a later SetEvento does not change what the caller already holds. The
    // copy is empty until something has been stored, and calling an empty std::function throws
    // std::bad_function_call, so test it first.
    TEventoEcf GetEvento() const override { return FEvento; }
    void SetTentarNovamenteEmErro(bool Valor) override { FTentarNovamenteEmErro = Valor; }
    // Valor is already this method's own copy, so it is moved instead of copied again. Passing an
    // empty function clears the stored one.
    void SetEvento(TEventoEcf Valor) override { FEvento = std::move(Valor); }
    // No hook bears this name, so the closing has to be made up of other operations, and a driver
    // takes part through their hooks. If one that is needed was left at its default,
    // EAbstractError interrupts the closing.
    void FecharDocumentoAnterior() override;
    bool GetModoTEF() const override { return FModoTEF; }
    void ConfigurarPorta(const QString& Porta, const QString& BaudRate) override { DoConfigurarPorta(Porta, BaudRate); }

protected:
    // The hooks. Each fails with EAbstractError until a driver overrides it,
    // except the TEF pair, which set and clear ModoTEF: a driver overriding
    // them calls these bodies so that ModoTEF follows.
    virtual void DoAbrirPortaSerial(const QString& Porta);
    // The hooks have bodies instead of being pure virtual, so a driver whose printer lacks an
    // operation still compiles and can be created; the gap shows when the operation is called.
    // Classe() is what a driver cannot leave out.
    virtual void DoFecharPortaSerial();
    virtual void DoAbrirCupom(IConsumidorEcf& Consumidor, QString& COO);
    // TresCasasDecimais is no argument of the public VenderItem, so the base settles it and the
    // driver receives the decision. Mark a driver's version with override: written with the public
    // method's shorter argument list it would declare a new function, and the failing default
    // would go on being called.
    virtual void DoVenderItem(const QString& Codigo, const QString& Descricao, Byte Tributacao, int PosicaoAliquota,
                              double Quantidade, const QString& Unidade, Currency ValorUnitario, Byte TipoDesconto,
                              Currency Desconto, bool TresCasasDecimais);
    virtual void DoVenderItemPorAliquota(const QString& Codigo, const QString& Descricao, Byte Tributacao,
                                         const QString& Aliquota, double Quantidade, const QString& Unidade,
                                         Currency ValorUnitario, Byte TipoDesconto, Currency Desconto,
                                         bool TresCasasDecimais);
    // Also serves CancelarUltimoItem, which has no hook of its own. A driver can therefore receive
    // Item 0, when nothing has been sold, as well as a number that was cancelled before.
    virtual void DoCancelarItem(int Item);
    virtual void DoCancelarCupom();
    virtual void DoEstornarComprovanteVinculado(const QString& FormaPgto, const QString& Valor, const QString& COOCupom,
                                                const QString& COOComprovante, const QString& CPF, const QString& Nome,
                                                const QString& Endereco);
    // The name does not follow the usual pattern of Do plus the public name: the public method is
    // AplicarAcrescimoDescontoItem. DoReducaoZAjustandoRelogio, behind ReducaoZComAjusteRelogio,
    // differs in the same way.
    virtual void DoAcrescimoDescontoItem(int Item, Byte Tipo, Currency Valor);
    virtual void DoEfetuarPagamento(const QString& FormaPgto, const QString& DescricaoAdicional, Currency Valor);
    virtual void DoTotalizarCupom(Byte Tipo, Currency Valor);
    virtual void DoFecharCupom(const QString& Mensagem);
    virtual void DoEstornarFormaPagamento(const QString& FormaOrigem, const QString& FormaDestino, Currency Valor);
    virtual void DoLeituraX(bool ViaSerial);
    virtual void DoReducaoZ();
    virtual void DoReducaoZAjustandoRelogio(TDateTime DataHora);
    virtual void DoLeituraMFPorData(bool Completa, bool ViaSerial, TDateTime DataInicial, TDateTime DataFinal);
    virtual void DoLeituraMFPorReducao(const QString& ReducaoInicial, const QString& ReducaoFinal, bool Completa,
                                       bool ViaSerial);
    virtual void DoSangria(const QString& Observacao, Currency Valor);
    virtual void DoSuprimento(const QString& FormaPgto, Currency Valor);
    virtual void DoAbrirRelatorioGerencial(int Indice);
    virtual void DoImprimirRelatorioGerencial(const QString& Texto);
    virtual void DoFecharRelatorioGerencial();
    virtual void DoAbrirComprovanteVinculado(const QString& FormaPgto, int Parcelas, double Valor, const QString& COO);
    virtual void DoImprimirComprovanteVinculado(const QString& Texto);
    virtual void DoFecharComprovanteVinculado();
    virtual void DoSegundaViaComprovanteVinculado();
    virtual void DoRegistrarRecebimentoNaoFiscal(const QString& Texto1, const QString& Texto2, Currency Valor);
    virtual void DoAbrirRecebimentoNaoFiscal(const QString& CPF, const QString& Nome, const QString& Endereco);
    virtual void DoEfetuarRecebimentoNaoFiscal(int IndiceTotalizador, Currency Valor);
    virtual void DoIniciarFechamentoRecebimento(Byte Tipo, Currency Valor);
    virtual void DoEfetuarPagamentoRecebimento(const QString& FormaPgto, const QString& Parcelas, Currency Valor,
                                               const QString& Descricao);
    virtual void DoFecharRecebimentoNaoFiscal(const QString& Mensagem);
    virtual void DoCancelarRecebimentoNaoFiscal(const QString& CPF, const QString& Nome, const QString& Endereco);
    virtual TDateTime DoGetDataMudancaSoftwareBasico();
    virtual TDateTime DoGetDataSoftwareBasico();
    virtual void DoGetMFAdicional(QString& Texto);
    virtual void DoGetMarca(QString& Texto);
    virtual void DoGetModelo(QString& Texto);
    virtual void DoGetTipo(QString& Texto);
    virtual void DoGetCOO(QString& COO);
    virtual void DoGetNumeroSerieECF(QString& Texto);
    virtual void DoGetNumeroSerieMFD(QString& Texto);
    virtual void DoGetNumeroECF(QString& Texto);
    virtual void DoGetNumeroLoja(QString& Texto);
    virtual void DoGetVersaoFirmware(QString& Texto);
    virtual void DoGetNumeroUsuario(QString& Texto);
    virtual void DoGetCodigoNacionalECF(QString& Codigo);
    virtual void DoGetCCF(QVariant& CCF);
    virtual void DoGetCDC(QVariant& CDC);
    virtual void DoGetCRG(QVariant& CRG);
    virtual void DoGetCNF(QVariant& CNF);
    virtual void DoGetCRZ(QString& CRZ);
    virtual void DoGetCRO(QString& CRO);
    virtual Currency DoGetGrandeTotal();
    virtual bool DoGetRZPendente();
    virtual TDateTime DoGetDataHora();
    virtual TDateTime DoGetDataMovimento();
    virtual bool DoGetLigada();
    // The answer has to be in the st bits, whatever layout the vendor's library uses, because
    // callers test those bits without knowing the model. A driver translates its own status here,
    // for instance paper running low into 256.
    virtual Word DoGetStatus();
    virtual Word DoGetFlagsFiscais();
    virtual IDadosUltimaRZPtr DoGetDadosUltimaRZ();
    virtual TDateTime DoGetDataHoraUltimaRZ();
    virtual Currency DoGetVendaBruta();
    virtual Currency DoGetTotalSangrias();
    virtual Currency DoGetTotalSuprimentos();
    virtual Currency DoGetSubTotal();
    virtual void DoDownloadSB(const QString& Arquivo);
    virtual void DoGetVersaoSB(QString& Versao);
    virtual IMeiosPgtoPtr DoGetMeiosPgto();
    virtual void DoGetCOOInicialFinal(QString& COOInicial, QString& COOFinal);
    virtual void DoGetAliquotas(TDoubleArray& Aliquotas);
    virtual Byte DoGetDocumentoAberto();
    virtual bool DoGetDocumentoCancelavel();
    virtual void DoAbrirGaveta();
    virtual bool DoGetGavetaAberta();
    virtual bool DoGetPossuiGuilhotina();
    virtual void DoAcionarGuilhotina();
    virtual void DoProgramarFormasPgto(const TFormasPgtoEcfArray& Formas);
    virtual void DoProgramarLinhasEntreCupons(int Linhas);
    virtual void DoAberturaDoDia(const QString& FormaPgto, Currency Valor);
    // A flag, not a counter: entering twice and leaving once ends with ModoTEF false. Nested users
    // have to remember what GetModoTEF answered before they entered, and leave only if it was
    // false.
    virtual void DoEntrarModoTEF() { FModoTEF = true; }
    virtual void DoSairModoTEF() { FModoTEF = false; }
    virtual void DoGerarEspelhoMFDPorData(QString& Arquivo, const QString& Usuario, TDateTime DataInicial,
                                          TDateTime DataFinal);
    virtual void DoGerarEspelhoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,
                                         const QString& Usuario);
    virtual void DoGerarArquivoMFDPorData(QString& Arquivo, const QString& Usuario, TDateTime DataInicial,
                                          TDateTime DataFinal, Byte TipoGeracao, Byte UnicoArquivo);
    virtual void DoGerarArquivoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,
                                         const QString& Usuario, Byte TipoGeracao);
    virtual void DoDownloadMF(const QString& Arquivo);
    // Reached from drivers and the base alone, since IECF has no operation for it. Valores has a
    // fixed length, so a list of fifteen does not compile, while a shorter one fills the rest with
    // empty strings; the meaning of a value lies in its position.
    virtual bool DoGerarIdentificacaoPAFECF(const TIdentificacaoPAFECF& Valores);
    virtual void DoGetArquivoRelatorio(Byte Tipo, QString& Arquivo);
    virtual void DoConfigurarPorta(const QString& Porta, const QString& BaudRate);

    // A plain error "Impossivel carregar função %s" for an entry point a
    // vendor library does not export.
    static void VerificarFuncao(const void* Ponteiro, const char* Nome);

    // Configuracao the logger was built from; the system never sets one.
    IConfigurationPtr Configuracao;

private:
    // Const so that const operations can log as well. Private, so a driver writes through Logger()
    // instead.
    void Debug(const QString& Texto) const;
    // Args has to match the placeholders of Formato in number, order and kind; the compiler checks
    // none of this, so a mismatch shows up when the line is logged.
    void DebugFmt(const QString& Formato, const QList<TVarRec>& Args) const;

    // These fields are private even to the drivers, so a hook cannot alter the item count or the
    // consumer flag behind the base's back. Drivers read them through the public getters.
    bool FConsumidorIdentificado = false;
    // Starts true, so a new driver shows warnings until someone turns them off. Showing one also
    // needs OnPergunta to be set.
    bool FExibirAvisos = true;
    bool FTentarNovamenteEmErro = false;
    // The bodies of DoEntrarModoTEF and DoSairModoTEF write this. A driver cannot reach the field,
    // which is why its own versions have to call them.
    bool FModoTEF = false;
    // Has no getter or setter, so it is internal to the base: neither callers nor drivers can see
    // or change it.
    bool FExibirAvisosAntesDoCupom = false;
    // Starts at 0, which is why cancelling the last item before any sale names item 0.
    int FItensVendidos = 0;
    // Logger() returns a reference to this member, valid while the driver lives. Code that may
    // outlive the driver has to copy the shared pointer.
    ILoggerPtr FLogger;
    bool FProgramacaoInterativa = false;
    // Empty until SetEvento stores something.
    TEventoEcf FEvento;
};
