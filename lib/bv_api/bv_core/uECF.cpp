#include "uECF.h"

#include "uAppCoreLogger.h"

#include <SysUtils.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>

namespace uECF_impl {

// The hourglass over the application's windows while a long step runs; the
// normal cursor comes back on every way out. Without a GUI there is none.
class TAmpulheta {
public:
    TAmpulheta() : FAtiva(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (FAtiva) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~TAmpulheta() {
        if (FAtiva) QGuiApplication::restoreOverrideCursor();
    }
    TAmpulheta(const TAmpulheta&) = delete;
    TAmpulheta& operator=(const TAmpulheta&) = delete;

private:
    bool FAtiva;
};

[[noreturn]] void Abstrato() { throw EAbstractError(QStringLiteral("Abstract Error")); }

QString Booleano(bool Valor) { return Valor ? QStringLiteral("True") : QStringLiteral("False"); }

constexpr int LinhasPorBloco = 5;

}  // namespace uECF_impl

using uECF_impl::Abstrato;
using uECF_impl::Booleano;
using uECF_impl::TAmpulheta;

TCustomECF::TCustomECF() : OnPergunta(GetEcfFramework().Pergunta()), FLogger(CreateLogger(Configuracao)) {}

TCustomECF::~TCustomECF() { Configuracao.reset(); }

void TCustomECF::Debug(const QString& Texto) const { FLogger->Debug(Texto); }

void TCustomECF::DebugFmt(const QString& Formato, const QList<TVarRec>& Args) const {
    FLogger->DebugFmt(Formato, Args);
}

void TCustomECF::VerificarFuncao(const void* Ponteiro, const char* Nome) {
    if (!Ponteiro)
        throw Exception(Format(QString::fromUtf8("Impossivel carregar função %s"), {QString::fromLatin1(Nome)}));
}

// ---- Interface operations --------------------------------------------------------

void TCustomECF::AbrirPortaSerial(const QString& Porta) {
    Debug(QStringLiteral("[ECF] Abrindo porta serial ") + Porta);
    DoAbrirPortaSerial(Porta);
    Debug(QStringLiteral("[ECF] Porta serial aberta com sucesso"));
}

void TCustomECF::FecharPortaSerial() {
    Debug(QStringLiteral("[ECF] Fechando porta serial"));
    DoFecharPortaSerial();
    Debug(QStringLiteral("[ECF] Porta serial fechada com sucesso"));
}

void TCustomECF::AbrirCupom(IConsumidorEcf& Consumidor, QString& COO) {
    TAmpulheta ampulheta;
    FConsumidorIdentificado = !Consumidor.GetNome().trimmed().isEmpty();
    DoAbrirCupom(Consumidor, COO);
    FExibirAvisosAntesDoCupom = FExibirAvisos;
    FExibirAvisos = false;
    FItensVendidos = 0;
}

void TCustomECF::VenderItem(const QString& Codigo, const QString& Descricao, Byte Tributacao, int PosicaoAliquota,
                            double Quantidade, const QString& Unidade, Currency ValorUnitario, Byte TipoDesconto,
                            Currency Desconto) {
    TAmpulheta ampulheta;
    Debug(QStringLiteral("[ECF] Vendendo item"));
    DoVenderItem(Codigo, Descricao, Tributacao, PosicaoAliquota, Quantidade, Unidade, ValorUnitario, TipoDesconto,
                 Desconto, false);
    ++FItensVendidos;
    Debug(QStringLiteral("[ECF] Item vendido com sucesso"));
}

void TCustomECF::VenderItemPorAliquota(const QString& Codigo, const QString& Descricao, Byte Tributacao,
                                       const QString& Aliquota, double Quantidade, const QString& Unidade,
                                       Currency ValorUnitario, Byte TipoDesconto, Currency Desconto) {
    TAmpulheta ampulheta;
    Debug(QStringLiteral("[ECF] Vendendo item"));
    DoVenderItemPorAliquota(Codigo, Descricao, Tributacao, Aliquota, Quantidade, Unidade, ValorUnitario, TipoDesconto,
                            Desconto, false);
    ++FItensVendidos;
    Debug(QStringLiteral("[ECF] Item vendido com sucesso"));
}

void TCustomECF::CancelarItem(int Item) {
    TAmpulheta ampulheta;
    DebugFmt(QStringLiteral("[ECF] Cancelando item %.3d"), {Item});
    DoCancelarItem(Item);
    Debug(QStringLiteral("[ECF] Item cancelando com sucesso"));
}

void TCustomECF::CancelarUltimoItem() {
    TAmpulheta ampulheta;
    DebugFmt(QStringLiteral("[ECF] Cancelando o ultimo item: %.3d"), {FItensVendidos});
    DoCancelarItem(FItensVendidos);
    Debug(QStringLiteral("[ECF] Item cancelando com sucesso"));
}

void TCustomECF::CancelarCupom() {
    TAmpulheta ampulheta;
    Debug(QStringLiteral("[ECF] Cancelando cupom..."));
    DoCancelarCupom();
    FExibirAvisos = true;
    FItensVendidos = 0;
    Debug(QStringLiteral("[ECF] Cupom cancelado com sucesso"));
}

void TCustomECF::EstornarComprovanteVinculado(const QString& FormaPgto, const QString& Valor, const QString& COOCupom,
                                              const QString& COOComprovante, const QString& CPF, const QString& Nome,
                                              const QString& Endereco) {
    TAmpulheta ampulheta;
    DoEstornarComprovanteVinculado(FormaPgto, Valor, COOCupom, COOComprovante, CPF, Nome, Endereco);
}

void TCustomECF::AplicarAcrescimoDescontoItem(int Item, Byte Tipo, Currency Valor) {
    TAmpulheta ampulheta;
    Debug(QString::fromUtf8("[ECF] Aplicando desconto/acrescimo unitário"));
    DoAcrescimoDescontoItem(Item, Tipo, Valor);
    Debug(QString::fromUtf8("[ECF] Desconto/acrescimo unitário aplicado com sucesso"));
}

void TCustomECF::EfetuarPagamento(const QString& FormaPgto, const QString& DescricaoAdicional, Currency Valor) {
    TAmpulheta ampulheta;
    DebugFmt(QStringLiteral("[ECF] Efetuando pagamento. FP = \"%s\"; VR = %.2n; DA = \"%s\""),
             {FormaPgto, Valor, DescricaoAdicional});
    DoEfetuarPagamento(FormaPgto, DescricaoAdicional, Valor);
    Debug(QStringLiteral("[ECF] Pagamento efetuado com sucesso"));
}

void TCustomECF::TotalizarCupom(Byte Tipo, Currency Valor) {
    TAmpulheta ampulheta;
    Debug(QStringLiteral("[ECF] Totalizando cupom"));
    DoTotalizarCupom(Tipo, Valor);
    Debug(QStringLiteral("[ECF] Cupom totalizado com sucesso"));
}

void TCustomECF::FecharCupom(const QString& Mensagem) {
    TAmpulheta ampulheta;
    DebugFmt(QStringLiteral("[ECF] Fechando cupom fiscal. MP = \"%s\""), {Mensagem});
    DoFecharCupom(Mensagem);
    FExibirAvisos = FExibirAvisosAntesDoCupom;
    FItensVendidos = 0;
    FConsumidorIdentificado = false;
    Debug(QStringLiteral("[ECF] Cupom fiscal fechado com sucesso"));
}

void TCustomECF::EstornarFormaPagamento(const QString& FormaOrigem, const QString& FormaDestino, Currency Valor) {
    DoEstornarFormaPagamento(FormaOrigem, FormaDestino, Valor);
}

void TCustomECF::LeituraX(bool ViaSerial) {
    TAmpulheta ampulheta;
    DebugFmt(QStringLiteral("[ECF] Efetuando Leitura X. ViaSerial = %s"), {Booleano(ViaSerial)});
    DoLeituraX(ViaSerial);
    Debug(QStringLiteral("[ECF] Leitura X efetuada com sucesso"));
}

void TCustomECF::ReducaoZ() {
    TAmpulheta ampulheta;
    Debug(QStringLiteral("[ECF] Efetuando RZ"));
    DoReducaoZ();
    Debug(QStringLiteral("[ECF] RZ efetuada com sucesso"));
}

void TCustomECF::ReducaoZComAjusteRelogio(TDateTime DataHora) {
    TAmpulheta ampulheta;
    Debug(QString::fromUtf8("[ECF] Efetuando RZ com ajuste do relógio"));
    DoReducaoZAjustandoRelogio(DataHora);
    Debug(QString::fromUtf8("[ECF] RZ com ajuste do relógio efetuada com sucesso"));
}

void TCustomECF::LeituraMFPorData(bool Completa, bool ViaSerial, TDateTime DataInicial, TDateTime DataFinal) {
    TAmpulheta ampulheta;
    Debug(QStringLiteral("[ECF] Carregando/Imprimindo Leitura da MF por data"));
    DoLeituraMFPorData(Completa, ViaSerial, DataInicial, DataFinal);
    Debug(QStringLiteral("[ECF] Leitura da MF por data carregada/impressa com sucesso"));
}

void TCustomECF::LeituraMFPorReducao(const QString& ReducaoInicial, const QString& ReducaoFinal, bool Completa,
                                     bool ViaSerial) {
    TAmpulheta ampulheta;
    Debug(QString::fromUtf8("[ECF] Efetuando Leitura MF Redução"));
    DoLeituraMFPorReducao(ReducaoInicial, ReducaoFinal, Completa, ViaSerial);
    Debug(QString::fromUtf8("[ECF] Leitura MF Redução PAF-ECF efetuada com sucesso"));
}

void TCustomECF::Sangria(const QString& Observacao, Currency Valor) {
    TAmpulheta ampulheta;
    DebugFmt(QStringLiteral("[ECF] Efetuando sangria. Valor = %.2n; Obs = \"%s\""), {Valor, Observacao});
    DoSangria(Observacao, Valor);
    Debug(QStringLiteral("[ECF] Sangria efetuada com sucesso"));
}

void TCustomECF::Suprimento(const QString& FormaPgto, Currency Valor) {
    TAmpulheta ampulheta;
    DebugFmt(QStringLiteral("[ECF] Efetuando suprimento. FP = \"%s\"; Valor = %.2n"), {FormaPgto, Valor});
    DoSuprimento(FormaPgto, Valor);
    Debug(QStringLiteral("[ECF] Suprimento efetuado com sucesso"));
}

void TCustomECF::AbrirRelatorioGerencial(int Indice) {
    if (Indice < 0)
        throw EArgumentoInvalido(Format(QString::fromUtf8("Índice do Rel. Gerencial inválido (%d)"), {Indice}));
    TAmpulheta ampulheta;
    DebugFmt(QString::fromUtf8("[ECF] Abrindo relatório gerencial. IND = %.2d"), {Indice});
    DoAbrirRelatorioGerencial(Indice);
    Debug(QString::fromUtf8("[ECF] Relatório gerencial aberto com sucesso"));
}

void TCustomECF::ImprimirRelatorioGerencial(const QString& Texto) {
    TAmpulheta ampulheta;
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QStringList linhas = Texto.split(quebra);
    // A text ending in a line break has no further line after it.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    Debug(QString::fromUtf8("[ECF] Imprimindo relatório gerencial") + sLineBreak + Texto);
    QString bloco;
    for (int i = 0; i < linhas.size(); ++i) {
        bloco += linhas[i] + sLineBreak;
        if ((i + 1) % uECF_impl::LinhasPorBloco == 0) {
            DoImprimirRelatorioGerencial(bloco);
            bloco.clear();
        }
    }
    if (linhas.size() % uECF_impl::LinhasPorBloco != 0) DoImprimirRelatorioGerencial(bloco);
    Debug(QString::fromUtf8("[ECF] Relatório gerencial impresso com sucesso"));
}

void TCustomECF::FecharRelatorioGerencial() {
    TAmpulheta ampulheta;
    Debug(QString::fromUtf8("[ECF] Fechando relatório gerencial"));
    DoFecharRelatorioGerencial();
    Debug(QString::fromUtf8("[ECF] Relatório gerencial fechado com sucesso"));
}

void TCustomECF::AbrirComprovanteVinculado(const QString& FormaPgto, int Parcelas, double Valor, const QString& COO) {
    DebugFmt(QStringLiteral("[ECF] Abrindo comprovante NF vinculado. FP = \"%s\"; NP = %d; VR = %.2n; COO = %s"),
             {FormaPgto, Parcelas, Valor, COO});
    DoAbrirComprovanteVinculado(FormaPgto, Parcelas, Valor, COO);
    Debug(QStringLiteral("[ECF] Comprovante aberto com sucesso"));
}

void TCustomECF::ImprimirComprovanteVinculado(const QString& Texto) {
    Debug(QString::fromUtf8("[ECF] Imprimindo comprovante não fiscal vinculado") + sLineBreak + Texto);
    DoImprimirComprovanteVinculado(Texto);
    Debug(QStringLiteral("[ECF] Comprovante impresso com sucesso"));
}

void TCustomECF::FecharComprovanteVinculado() {
    Debug(QStringLiteral("[ECF] Fechando comprovante NF vinculado"));
    DoFecharComprovanteVinculado();
    Debug(QStringLiteral("[ECF] Comprovante fechado com sucesso"));
}

void TCustomECF::SegundaViaComprovanteVinculado() {
    Debug(QString::fromUtf8("[ECF] Imprimindo segunda via do comprovante não fiscal vinculado..."));
    DoSegundaViaComprovanteVinculado();
}

void TCustomECF::RegistrarRecebimentoNaoFiscal(const QString& Texto1, const QString& Texto2, Currency Valor) {
    DoRegistrarRecebimentoNaoFiscal(Texto1, Texto2, Valor);
}

void TCustomECF::AbrirRecebimentoNaoFiscal(const QString& CPF, const QString& Nome, const QString& Endereco) {
    DoAbrirRecebimentoNaoFiscal(CPF, Nome, Endereco);
}

void TCustomECF::EfetuarRecebimentoNaoFiscal(int IndiceTotalizador, Currency Valor) {
    DoEfetuarRecebimentoNaoFiscal(IndiceTotalizador, Valor);
}

void TCustomECF::IniciarFechamentoRecebimento(Byte Tipo, Currency Valor) {
    TAmpulheta ampulheta;
    Debug(QStringLiteral("[ECF] Inicializando o fechamento do recebimento"));
    DoIniciarFechamentoRecebimento(Tipo, Valor);
    Debug(QStringLiteral("[ECF] Fechamento do recebimento concluido com sucesso"));
}

void TCustomECF::EfetuarPagamentoRecebimento(const QString& FormaPgto, const QString& Parcelas, Currency Valor,
                                             const QString& Descricao) {
    DoEfetuarPagamentoRecebimento(FormaPgto, Parcelas, Valor, Descricao);
}

void TCustomECF::FecharRecebimentoNaoFiscal(const QString& Mensagem) { DoFecharRecebimentoNaoFiscal(Mensagem); }

void TCustomECF::CancelarRecebimentoNaoFiscal(const QString& CPF, const QString& Nome, const QString& Endereco) {
    DoCancelarRecebimentoNaoFiscal(CPF, Nome, Endereco);
}

TDateTime TCustomECF::GetDataMudancaSoftwareBasico() {
    Debug(QString::fromUtf8("[ECF] Obtendo a data da mudança do software básico pelo usuário"));
    const TDateTime data = DoGetDataMudancaSoftwareBasico();
    Debug(QString::fromUtf8("[ECF] Data da mudança do software básico pelo usuário obtida com sucesso."));
    return data;
}

TDateTime TCustomECF::GetDataSoftwareBasico() {
    Debug(QString::fromUtf8("[ECF] Obtendo a data do software básico"));
    const TDateTime data = DoGetDataSoftwareBasico();
    Debug(QString::fromUtf8("[ECF] Data do software básico obtida com sucesso."));
    return data;
}

void TCustomECF::GetMFAdicional(QString& Texto) {
    Debug(QStringLiteral("[ECF] Obtendo a MF Adicional"));
    DoGetMFAdicional(Texto);
    Texto = Texto.trimmed();
    Debug(QStringLiteral("[ECF] MF Adicional obtido com sucesso."));
}

void TCustomECF::GetMarca(QString& Texto) {
    Debug(QStringLiteral("Obtendo a marca do Ecf"));
    DoGetMarca(Texto);
    Texto = Texto.trimmed();
    Debug(QStringLiteral("Marca do Ecf obtido com sucesso."));
}

void TCustomECF::GetModelo(QString& Texto) {
    Debug(QStringLiteral("Obtendo a modelo do Ecf"));
    DoGetModelo(Texto);
    Texto = Texto.trimmed();
    Debug(QStringLiteral("Modelo do Ecf obtido com sucesso."));
}

void TCustomECF::GetTipo(QString& Texto) {
    Debug(QStringLiteral("[ECF] Obtendo o tipo do Ecf"));
    DoGetTipo(Texto);
    Texto = Texto.trimmed();
    Debug(QStringLiteral("[ECF] Tipo do Ecf obtido com sucesso."));
}

// The questions answered as a text: a line before the hook, and after it one
// that quotes the answer.
#define QD_ECF_PERGUNTA(Operacao, Tipo, Antes, Depois)            \
    void TCustomECF::Operacao(Tipo& Resposta) {                   \
        Debug(QString::fromUtf8(Antes));                          \
        Do##Operacao(Resposta);                                   \
        DebugFmt(QString::fromUtf8(Depois), {TVarRec(Resposta)}); \
    }

QD_ECF_PERGUNTA(GetCOO, QString, "[ECF] Obtendo o número do COO", "[ECF] Número do COO obtido com sucesso: \"%s\"")
QD_ECF_PERGUNTA(GetNumeroSerieECF, QString, "[ECF] Obtendo número de série ECF",
                "[ECF] Número de série ECF obtido com sucesso: \"%s\"")
QD_ECF_PERGUNTA(GetNumeroSerieMFD, QString, "[ECF] Obtendo número de série MFD",
                "[ECF] Número de série MFD obtido com sucesso: \"%s\"")
QD_ECF_PERGUNTA(GetNumeroECF, QString, "[ECF] Obtendo número da ECF", "[ECF] Número da ECF obtido com sucesso: \"%s\"")
QD_ECF_PERGUNTA(GetNumeroLoja, QString, "[ECF] Obtendo número da loja",
                "[ECF] Número da loja obtido com sucesso: \"%s\"")
QD_ECF_PERGUNTA(GetVersaoFirmware, QString, "[ECF] Obtendo número da versão do Firmware",
                "[ECF] Número da versão do Firmware obtido com sucesso: \"%s\"")
QD_ECF_PERGUNTA(GetNumeroUsuario, QString, "[ECF] Obtendo número do usuário",
                "[ECF] Número da usuário obtido com sucesso: \"%s\"")
QD_ECF_PERGUNTA(GetCCF, QVariant, "[ECF] Obtendo o número do CCF", "[ECF] Número do CCF obtido com sucesso: \"%s\"")
QD_ECF_PERGUNTA(GetCDC, QVariant, "[ECF] Obtendo o número do CDC", "[ECF] Número do CDC obtido com sucesso: \"%s\"")
QD_ECF_PERGUNTA(GetCRG, QVariant, "[ECF] Obtendo o número do CRG", "[ECF] Número do CRG obtido com sucesso: \"%s\"")
QD_ECF_PERGUNTA(GetCNF, QVariant, "[ECF] Obtendo o número do CNF", "[ECF] Número do CNF obtido com sucesso: \"%s\"")
QD_ECF_PERGUNTA(GetCRZ, QString, "[ECF] Obtendo o número do CRZ", "[ECF] Número do CRZ obtido com sucesso: \"%s\"")
QD_ECF_PERGUNTA(GetCRO, QString, "[ECF] Obtendo o número do CRO", "[ECF] Número do CRO obtido com sucesso: \"%s\"")

#undef QD_ECF_PERGUNTA

Currency TCustomECF::GetGrandeTotal() {
    Debug(QStringLiteral("[ECF] Obtendo GT"));
    const Currency total = DoGetGrandeTotal();
    DebugFmt(QStringLiteral("[ECF] GT obtido com sucesso: \"%.2n\""), {total});
    return total;
}

bool TCustomECF::GetRZPendente() {
    Debug(QStringLiteral("[ECF] Verificando RZ pendente"));
    const bool pendente = DoGetRZPendente();
    DebugFmt(QString::fromUtf8("[ECF] Verificação RZ pendente efetuada com sucesso. Pendente = %s"),
             {Booleano(pendente)});
    return pendente;
}

TDateTime TCustomECF::GetDataHora() {
    Debug(QStringLiteral("[ECF] Obtendo Data/Hora do ECF"));
    const TDateTime data = DoGetDataHora();
    DebugFmt(QStringLiteral("[ECF] Data/Hora do ECF obtido com sucesso: \"%s\""),
             {FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), data)});
    return data;
}

TDateTime TCustomECF::GetDataMovimento() {
    Debug(QStringLiteral("[ECF] Obtendo Data/Hora do ECF"));
    const TDateTime data = DoGetDataMovimento();
    DebugFmt(QStringLiteral("[ECF] Data/Hora do ECF obtido com sucesso: \"%s\""),
             {FormatDateTime(QStringLiteral("dd/mm/yyyy"), data)});
    return data;
}

bool TCustomECF::GetLigada() {
    Debug(QString::fromUtf8("[ECF] Verificando se ECF está ligada"));
    const bool ligada = DoGetLigada();
    DebugFmt(QString::fromUtf8("[ECF] Verificação se ECF está ligada realizada com sucesso. Ligada = %s"),
             {Booleano(ligada)});
    return ligada;
}

Word TCustomECF::GetStatus() {
    Debug(QStringLiteral("[ECF] Obtendo status ECF"));
    const Word status = DoGetStatus();
    Debug(QStringLiteral("[ECF] Status ECF obtido com sucesso"));
    return status;
}

Word TCustomECF::GetFlagsFiscais() {
    Debug(QStringLiteral("[ECF] Obtendo flags fiscais"));
    const Word flags = DoGetFlagsFiscais();
    Debug(QStringLiteral("[ECF] Flags fiscais obtidos com sucesso"));
    return flags;
}

IDadosUltimaRZPtr TCustomECF::GetDadosUltimaRZ() { return DoGetDadosUltimaRZ(); }

IMeiosPgtoPtr TCustomECF::GetMeiosPgto() { return DoGetMeiosPgto(); }

void TCustomECF::GetCOOInicialFinal(QString& COOInicial, QString& COOFinal) {
    DoGetCOOInicialFinal(COOInicial, COOFinal);
}

void TCustomECF::AbrirGaveta() {
    Debug(QStringLiteral("[ECF] Abrindo gaveta"));
    DoAbrirGaveta();
    Debug(QStringLiteral("[ECF] Gaveta aberta com sucesso"));
}

void TCustomECF::AcionarGuilhotina() {
    if (!DoGetPossuiGuilhotina()) return;
    Debug(QStringLiteral("[ECF] Acionando guilhotina..."));
    DoAcionarGuilhotina();
    Debug(QStringLiteral("[ECF] Guilhotina acionada com sucesso"));
}

void TCustomECF::ProgramarFormasPgto(const TFormasPgtoEcfArray& Formas) {
    TAmpulheta ampulheta;
    Debug(QStringLiteral("[ECF] Programando formas de pgto"));
    DoProgramarFormasPgto(Formas);
    Debug(QStringLiteral("[ECF] Formas de pgto programadas com sucesso"));
}

void TCustomECF::AberturaDoDia(const QString& FormaPgto, Currency Valor) {
    TAmpulheta ampulheta;
    DoAberturaDoDia(FormaPgto, Valor);
}

void TCustomECF::EntrarModoTEF() {
    Debug(QStringLiteral("[ECF] Entrando no modo TEF..."));
    DoEntrarModoTEF();
    Debug(QStringLiteral("[ECF] Entrada no modo TEF efetuada com sucesso"));
}

void TCustomECF::SairModoTEF() {
    Debug(QStringLiteral("[ECF] Saindo do modo TEF..."));
    DoSairModoTEF();
    Debug(QString::fromUtf8("[ECF] Saída do modo TEF efetuada com sucesso"));
}

void TCustomECF::GerarEspelhoMFDPorData(QString& Arquivo, const QString& Usuario, TDateTime DataInicial,
                                        TDateTime DataFinal) {
    TAmpulheta ampulheta;
    DebugFmt(QStringLiteral("[ECF] Gerando espelho MFD por Data. ARQ=%s; COO_INI=%s; COO_FIN=%s; USU=%s"),
             {Arquivo, DateToStr(DataInicial), DateToStr(DataFinal), Usuario});
    DoGerarEspelhoMFDPorData(Arquivo, Usuario, DataInicial, DataFinal);
    Debug(QStringLiteral("[ECF] Espelho MFD gerado com sucesso"));
}

void TCustomECF::GerarEspelhoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,
                                       const QString& Usuario) {
    TAmpulheta ampulheta;
    DebugFmt(QStringLiteral("[ECF] Gerando espelho MFD por COO. ARQ=%s; COO_INI=%s; COO_FIN=%s; USU=%s"),
             {Arquivo, COOInicial, COOFinal, Usuario});
    DoGerarEspelhoMFDPorCOO(Arquivo, COOInicial, COOFinal, Usuario);
    Debug(QStringLiteral("[ECF] Espelho MFD gerado com sucesso"));
}

void TCustomECF::GerarArquivoMFDPorData(QString& Arquivo, const QString& Usuario, TDateTime DataInicial,
                                        TDateTime DataFinal, Byte TipoGeracao, Byte UnicoArquivo) {
    TAmpulheta ampulheta;
    Debug(QStringLiteral("[ECF] Gerando arquivo MFD por data"));
    DoGerarArquivoMFDPorData(Arquivo, Usuario, DataInicial, DataFinal, TipoGeracao, UnicoArquivo);
    Debug(QStringLiteral("[ECF] Arquivo MFD gerado com sucesso"));
}

void TCustomECF::GerarArquivoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,
                                       const QString& Usuario, Byte TipoGeracao) {
    TAmpulheta ampulheta;
    Debug(QStringLiteral("[ECF] Gerando arquivo MFD por COO"));
    DoGerarArquivoMFDPorCOO(Arquivo, COOInicial, COOFinal, Usuario, TipoGeracao);
    Debug(QStringLiteral("[ECF] Arquivo MFD gerado com sucesso"));
}

void TCustomECF::FecharDocumentoAnterior() {
    const Byte aberto = DoGetDocumentoAberto();
    if (aberto != daNenhum) Debug(QStringLiteral("[ECF] Fechando documento anterior..."));
    switch (aberto) {
        case daCupomFiscal:
            FecharCupom(QString());
            break;
        case daRecebimentoNaoFiscal:
            CancelarRecebimentoNaoFiscal(QString(), QString(), QString());
            break;
        case daComprovanteVinculado:
            FecharComprovanteVinculado();
            break;
        case daRelatorioGerencial:
            FecharRelatorioGerencial();
            break;
        default:
            break;
    }
    if (aberto != daNenhum) Debug(QStringLiteral("[ECF] Documento anterior fechado com sucesso"));
}

// ---- Hooks a driver has not overridden ------------------------------------------

void TCustomECF::DoAbrirPortaSerial(const QString&) { Abstrato(); }
void TCustomECF::DoFecharPortaSerial() { Abstrato(); }
void TCustomECF::DoAbrirCupom(IConsumidorEcf&, QString&) { Abstrato(); }
void TCustomECF::DoVenderItem(const QString&, const QString&, Byte, int, double, const QString&, Currency, Byte,
                              Currency, bool) {
    Abstrato();
}
void TCustomECF::DoVenderItemPorAliquota(const QString&, const QString&, Byte, const QString&, double, const QString&,
                                         Currency, Byte, Currency, bool) {
    Abstrato();
}
void TCustomECF::DoCancelarItem(int) { Abstrato(); }
void TCustomECF::DoCancelarCupom() { Abstrato(); }
void TCustomECF::DoEstornarComprovanteVinculado(const QString&, const QString&, const QString&, const QString&,
                                                const QString&, const QString&, const QString&) {
    Abstrato();
}
void TCustomECF::DoAcrescimoDescontoItem(int, Byte, Currency) { Abstrato(); }
void TCustomECF::DoEfetuarPagamento(const QString&, const QString&, Currency) { Abstrato(); }
void TCustomECF::DoTotalizarCupom(Byte, Currency) { Abstrato(); }
void TCustomECF::DoFecharCupom(const QString&) { Abstrato(); }
void TCustomECF::DoEstornarFormaPagamento(const QString&, const QString&, Currency) { Abstrato(); }
void TCustomECF::DoLeituraX(bool) { Abstrato(); }
void TCustomECF::DoReducaoZ() { Abstrato(); }
void TCustomECF::DoReducaoZAjustandoRelogio(TDateTime) { Abstrato(); }
void TCustomECF::DoLeituraMFPorData(bool, bool, TDateTime, TDateTime) { Abstrato(); }
void TCustomECF::DoLeituraMFPorReducao(const QString&, const QString&, bool, bool) { Abstrato(); }
void TCustomECF::DoSangria(const QString&, Currency) { Abstrato(); }
void TCustomECF::DoSuprimento(const QString&, Currency) { Abstrato(); }
void TCustomECF::DoAbrirRelatorioGerencial(int) { Abstrato(); }
void TCustomECF::DoImprimirRelatorioGerencial(const QString&) { Abstrato(); }
void TCustomECF::DoFecharRelatorioGerencial() { Abstrato(); }
void TCustomECF::DoAbrirComprovanteVinculado(const QString&, int, double, const QString&) { Abstrato(); }
void TCustomECF::DoImprimirComprovanteVinculado(const QString&) { Abstrato(); }
void TCustomECF::DoFecharComprovanteVinculado() { Abstrato(); }
void TCustomECF::DoSegundaViaComprovanteVinculado() { Abstrato(); }
void TCustomECF::DoRegistrarRecebimentoNaoFiscal(const QString&, const QString&, Currency) { Abstrato(); }
void TCustomECF::DoAbrirRecebimentoNaoFiscal(const QString&, const QString&, const QString&) { Abstrato(); }
void TCustomECF::DoEfetuarRecebimentoNaoFiscal(int, Currency) { Abstrato(); }
void TCustomECF::DoIniciarFechamentoRecebimento(Byte, Currency) { Abstrato(); }
void TCustomECF::DoEfetuarPagamentoRecebimento(const QString&, const QString&, Currency, const QString&) { Abstrato(); }
void TCustomECF::DoFecharRecebimentoNaoFiscal(const QString&) { Abstrato(); }
void TCustomECF::DoCancelarRecebimentoNaoFiscal(const QString&, const QString&, const QString&) { Abstrato(); }
TDateTime TCustomECF::DoGetDataMudancaSoftwareBasico() { Abstrato(); }
TDateTime TCustomECF::DoGetDataSoftwareBasico() { Abstrato(); }
void TCustomECF::DoGetMFAdicional(QString&) { Abstrato(); }
void TCustomECF::DoGetMarca(QString&) { Abstrato(); }
void TCustomECF::DoGetModelo(QString&) { Abstrato(); }
void TCustomECF::DoGetTipo(QString&) { Abstrato(); }
void TCustomECF::DoGetCOO(QString&) { Abstrato(); }
void TCustomECF::DoGetNumeroSerieECF(QString&) { Abstrato(); }
void TCustomECF::DoGetNumeroSerieMFD(QString&) { Abstrato(); }
void TCustomECF::DoGetNumeroECF(QString&) { Abstrato(); }
void TCustomECF::DoGetNumeroLoja(QString&) { Abstrato(); }
void TCustomECF::DoGetVersaoFirmware(QString&) { Abstrato(); }
void TCustomECF::DoGetNumeroUsuario(QString&) { Abstrato(); }
void TCustomECF::DoGetCodigoNacionalECF(QString&) { Abstrato(); }
void TCustomECF::DoGetCCF(QVariant&) { Abstrato(); }
void TCustomECF::DoGetCDC(QVariant&) { Abstrato(); }
void TCustomECF::DoGetCRG(QVariant&) { Abstrato(); }
void TCustomECF::DoGetCNF(QVariant&) { Abstrato(); }
void TCustomECF::DoGetCRZ(QString&) { Abstrato(); }
void TCustomECF::DoGetCRO(QString&) { Abstrato(); }
Currency TCustomECF::DoGetGrandeTotal() { Abstrato(); }
bool TCustomECF::DoGetRZPendente() { Abstrato(); }
TDateTime TCustomECF::DoGetDataHora() { Abstrato(); }
TDateTime TCustomECF::DoGetDataMovimento() { Abstrato(); }
bool TCustomECF::DoGetLigada() { Abstrato(); }
Word TCustomECF::DoGetStatus() { Abstrato(); }
Word TCustomECF::DoGetFlagsFiscais() { Abstrato(); }
IDadosUltimaRZPtr TCustomECF::DoGetDadosUltimaRZ() { Abstrato(); }
TDateTime TCustomECF::DoGetDataHoraUltimaRZ() { Abstrato(); }
Currency TCustomECF::DoGetVendaBruta() { Abstrato(); }
Currency TCustomECF::DoGetTotalSangrias() { Abstrato(); }
Currency TCustomECF::DoGetTotalSuprimentos() { Abstrato(); }
Currency TCustomECF::DoGetSubTotal() { Abstrato(); }
void TCustomECF::DoDownloadSB(const QString&) { Abstrato(); }
void TCustomECF::DoGetVersaoSB(QString&) { Abstrato(); }
IMeiosPgtoPtr TCustomECF::DoGetMeiosPgto() { Abstrato(); }
void TCustomECF::DoGetCOOInicialFinal(QString&, QString&) { Abstrato(); }
void TCustomECF::DoGetAliquotas(TDoubleArray&) { Abstrato(); }
Byte TCustomECF::DoGetDocumentoAberto() { Abstrato(); }
bool TCustomECF::DoGetDocumentoCancelavel() { Abstrato(); }
void TCustomECF::DoAbrirGaveta() { Abstrato(); }
bool TCustomECF::DoGetGavetaAberta() { Abstrato(); }
bool TCustomECF::DoGetPossuiGuilhotina() { Abstrato(); }
void TCustomECF::DoAcionarGuilhotina() { Abstrato(); }
void TCustomECF::DoProgramarFormasPgto(const TFormasPgtoEcfArray&) { Abstrato(); }
void TCustomECF::DoProgramarLinhasEntreCupons(int) { Abstrato(); }
void TCustomECF::DoAberturaDoDia(const QString&, Currency) { Abstrato(); }
void TCustomECF::DoGerarEspelhoMFDPorData(QString&, const QString&, TDateTime, TDateTime) { Abstrato(); }
void TCustomECF::DoGerarEspelhoMFDPorCOO(QString&, const QString&, const QString&, const QString&) { Abstrato(); }
void TCustomECF::DoGerarArquivoMFDPorData(QString&, const QString&, TDateTime, TDateTime, Byte, Byte) { Abstrato(); }
void TCustomECF::DoGerarArquivoMFDPorCOO(QString&, const QString&, const QString&, const QString&, Byte) { Abstrato(); }
void TCustomECF::DoDownloadMF(const QString&) { Abstrato(); }
bool TCustomECF::DoGerarIdentificacaoPAFECF(const TIdentificacaoPAFECF&) { Abstrato(); }
void TCustomECF::DoGetArquivoRelatorio(Byte, QString&) { Abstrato(); }
void TCustomECF::DoConfigurarPorta(const QString&, const QString&) { Abstrato(); }
