#include "uDarumaEcfImpl.h"

#include "uEcfComum.h"

#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <uAppCoreLogger.h>
#include <uAppCoreString.h>
#include <ztFunc.h>

#include <QFile>
#include <QRegularExpression>

using namespace uEcfComum;

namespace uDarumaEcfImpl_impl {

// The entry points of "DarumaFramework.dll", in the order they are bound.
#define QD_DARUMA_PONTOS(X)                       \
    X(iCFAbrir_ECF_Daruma)                        \
    X(iCFAbrirPadrao_ECF_Daruma)                  \
    X(iCFVender_ECF_Daruma)                       \
    X(iCFVenderSemDesc_ECF_Daruma)                \
    X(iCFVenderResumido_ECF_Daruma)               \
    X(iCFLancarAcrescimoItem_ECF_Daruma)          \
    X(iCFLancarDescontoItem_ECF_Daruma)           \
    X(iCFLancarAcrescimoUltimoItem_ECF_Daruma)    \
    X(iCFLancarDescontoUltimoItem_ECF_Daruma)     \
    X(iCFCancelarItem_ECF_Daruma)                 \
    X(iCFCancelarUltimoItem_ECF_Daruma)           \
    X(iCFCancelarItemParcial_ECF_Daruma)          \
    X(iCFCancelarUltimoItemParcial_ECF_Daruma)    \
    X(iCFCancelarDescontoItem_ECF_Daruma)         \
    X(iCFCancelarDescontoUltimoItem_ECF_Daruma)   \
    X(iCFCancelarAcrescimoItem_ECF_Daruma)        \
    X(iCFCancelarAcrescimoUltimoItem_ECF_Daruma)  \
    X(iCFTotalizarCupom_ECF_Daruma)               \
    X(iCFTotalizarCupomPadrao_ECF_Daruma)         \
    X(iCFCancelarDescontoSubtotal_ECF_Daruma)     \
    X(iCFEfetuarPagamentoPadrao_ECF_Daruma)       \
    X(iCFEfetuarPagamentoFormatado_ECF_Daruma)    \
    X(iCFEfetuarPagamento_ECF_Daruma)             \
    X(iCFEncerrar_ECF_Daruma)                     \
    X(iCFEncerrarPadrao_ECF_Daruma)               \
    X(iCFEncerrarConfigMsg_ECF_Daruma)            \
    X(iCFEncerrarResumido_ECF_Daruma)             \
    X(iCFEmitirCupomAdicional_ECF_Daruma)         \
    X(iCFCancelar_ECF_Daruma)                     \
    X(iCFIdentificarConsumidor_ECF_Daruma)        \
    X(rCMEfetuarCalculo_ECF_Daruma)               \
    X(iEstornarPagamento_ECF_Daruma)              \
    X(iCCDAbrir_ECF_Daruma)                       \
    X(iCCDAbrirSimplificado_ECF_Daruma)           \
    X(iCCDAbrirPadrao_ECF_Daruma)                 \
    X(iCCDImprimirTexto_ECF_Daruma)               \
    X(iCCDImprimirArquivo_ECF_Daruma)             \
    X(iCCDFechar_ECF_Daruma)                      \
    X(iCCDSegundaVia_ECF_Daruma)                  \
    X(iCCDEstornarPadrao_ECF_Daruma)              \
    X(iCCDEstornar_ECF_Daruma)                    \
    X(iTEF_ImprimirResposta_ECF_Daruma)           \
    X(iTEF_ImprimirRespostaCartao_ECF_Daruma)     \
    X(iTEF_Fechar_ECF_Daruma)                     \
    X(eTEF_EsperarArquivo_ECF_Daruma)             \
    X(eTEF_TravarTeclado_ECF_Daruma)              \
    X(eTEF_SetarFoco_ECF_Daruma)                  \
    X(iCNFAbrir_ECF_Daruma)                       \
    X(iCNFAbrirPadrao_ECF_Daruma)                 \
    X(iCNFReceber_ECF_Daruma)                     \
    X(iCNFReceberSemDesc_ECF_Daruma)              \
    X(iCNFCancelarItem_ECF_Daruma)                \
    X(iCNFCancelarUltimoItem_ECF_Daruma)          \
    X(iCNFCancelarAcrescimoItem_ECF_Daruma)       \
    X(iCNFCancelarAcrescimoUltimoItem_ECF_Daruma) \
    X(iCNFCancelarDescontoItem_ECF_Daruma)        \
    X(iCNFCancelarDescontoUltimoItem_ECF_Daruma)  \
    X(iCNFTotalizarComprovante_ECF_Daruma)        \
    X(iCNFTotalizarComprovantePadrao_ECF_Daruma)  \
    X(iCNFCancelarAcrescimoSubtotal_ECF_Daruma)   \
    X(iCNFCancelarDescontoSubtotal_ECF_Daruma)    \
    X(iCNFEfetuarPagamento_ECF_Daruma)            \
    X(iCNFEfetuarPagamentoFormatado_ECF_Daruma)   \
    X(iCNFEfetuarPagamentoPadrao_ECF_Daruma)      \
    X(iCNFEncerrar_ECF_Daruma)                    \
    X(iCNFEncerrarPadrao_ECF_Daruma)              \
    X(iCNFCancelar_ECF_Daruma)                    \
    X(iRGAbrir_ECF_Daruma)                        \
    X(iRGAbrirIndice_ECF_Daruma)                  \
    X(iRGAbrirPadrao_ECF_Daruma)                  \
    X(iRGImprimirTexto_ECF_Daruma)                \
    X(iRGFechar_ECF_Daruma)                       \
    X(iCFBPAbrir_ECF_Daruma)                      \
    X(iCFBPVender_ECF_Daruma)                     \
    X(confCFBPProgramarUF_ECF_Daruma)             \
    X(iLeituraX_ECF_Daruma)                       \
    X(rLeituraX_ECF_Daruma)                       \
    X(rLeituraXCustomizada_ECF_Daruma)            \
    X(iReducaoZ_ECF_Daruma)                       \
    X(iSangriaPadrao_ECF_Daruma)                  \
    X(iSangria_ECF_Daruma)                        \
    X(iSuprimentoPadrao_ECF_Daruma)               \
    X(iSuprimento_ECF_Daruma)                     \
    X(iMFLerSerial_ECF_Daruma)                    \
    X(iMFLer_ECF_Daruma)                          \
    X(confCadastrarPadrao_ECF_Daruma)             \
    X(confCadastrar_ECF_Daruma)                   \
    X(confHabilitarHorarioVerao_ECF_Daruma)       \
    X(confDesabilitarHorarioVerao_ECF_Daruma)     \
    X(confProgramarOperador_ECF_Daruma)           \
    X(confProgramarIDLoja_ECF_Daruma)             \
    X(confProgramarAvancoPapel_ECF_Daruma)        \
    X(confHabilitarModoPreVenda_ECF_Daruma)       \
    X(confDesabilitarModoPreVenda_ECF_Daruma)     \
    X(rRetornarInformacao_ECF_Daruma)             \
    X(rLerAliquotas_ECF_Daruma)                   \
    X(rLerMeiosPagto_ECF_Daruma)                  \
    X(rLerRG_ECF_Daruma)                          \
    X(rLerCNF_ECF_Daruma)                         \
    X(rLerDecimais_ECF_Daruma)                    \
    X(rLerDecimaisInt_ECF_Daruma)                 \
    X(rLerDecimaisStr_ECF_Daruma)                 \
    X(rDataHoraImpressora_ECF_Daruma)             \
    X(rVerificarImpressoraLigada_ECF_Daruma)      \
    X(rVerificarReducaoZ_ECF_Daruma)              \
    X(rRetornarDadosReducaoZ_ECF_Daruma)          \
    X(rStatusImpressoraBinario_ECF_Daruma)        \
    X(rStatusImpressora_ECF_Daruma)               \
    X(rInfoEstentida_ECF_Daruma)                  \
    X(rInfoEstentida1_ECF_Daruma)                 \
    X(rInfoEstentida2_ECF_Daruma)                 \
    X(rInfoEstentida3_ECF_Daruma)                 \
    X(rInfoEstentida4_ECF_Daruma)                 \
    X(rInfoEstentida5_ECF_Daruma)                 \
    X(rStatusUltimoCmd_ECF_Daruma)                \
    X(rStatusUltimoCmdInt_ECF_Daruma)             \
    X(rStatusUltimoCmdStr_ECF_Daruma)             \
    X(rCFVerificarStatus_ECF_Daruma)              \
    X(rCFVerificarStatusInt_ECF_Daruma)           \
    X(rCFVerificarStatusStr_ECF_Daruma)           \
    X(rCFSaldoAPagar_ECF_Daruma)                  \
    X(rCFSubTotal_ECF_Daruma)                     \
    X(eAbrirGaveta_ECF_Daruma)                    \
    X(rStatusGaveta_ECF_Daruma)                   \
    X(eAcionarGuilhotina_ECF_Daruma)              \
    X(iImprimirCodigoBarras_ECF_Daruma)           \
    X(regCFCupomAdicional_ECF_Daruma)             \
    X(regCFCupomAdicionalDllConfig_ECF_Daruma)    \
    X(regCFCupomAdicionalDllTitulo_ECF_Daruma)    \
    X(regCFCupomMania_ECF_Daruma)                 \
    X(regCFFormaPgto_ECF_Daruma)                  \
    X(regCFMensagemPromocional_ECF_Daruma)        \
    X(regCFQuantidade_ECF_Daruma)                 \
    X(regCFTamanhoMinimoDescricao_ECF_Daruma)     \
    X(regCFTipoDescAcresc_ECF_Daruma)             \
    X(regCFUnidadeMedida_ECF_Daruma)              \
    X(regCFValorDescAcresc_ECF_Daruma)            \
    X(regCCDDocOrigem_ECF_Daruma)                 \
    X(regCCDFormaPgto_ECF_Daruma)                 \
    X(regCCDLinhasTEF_ECF_Daruma)                 \
    X(regCCDParcelas_ECF_Daruma)                  \
    X(regCCDValor_ECF_Daruma)                     \
    X(regChequeXLinha1_ECF_Daruma)                \
    X(regChequeXLinha2_ECF_Daruma)                \
    X(regChequeXLinha3_ECF_Daruma)                \
    X(regChequeYLinha1_ECF_Daruma)                \
    X(regChequeYLinha2_ECF_Daruma)                \
    X(regChequeYLinha3_ECF_Daruma)                \
    X(regCompatibilidadeStatusFuncao_ECF_Daruma)  \
    X(regSintegra_ECF_Daruma)                     \
    X(regAlterarValor_Daruma)                     \
    X(regRetornaValorChave_DarumaFramework)       \
    X(regRetornaValorChave)                       \
    X(regLogin_Daruma)                            \
    X(regLogin)                                   \
    X(regECFAguardarImpressao_ECF_Daruma)         \
    X(regECFArquivoLeituraX_ECF_Daruma)           \
    X(regECFAuditoria_ECF_Daruma)                 \
    X(regECFCaracterSeparador_ECF_Daruma)         \
    X(regECFMaxFechamentoAutomatico_ECF_Daruma)   \
    X(rGerarMFD_ECF_Daruma)                       \
    X(rGerarMF_ECF_Daruma)                        \
    X(rGerarEspelhoMFD_ECF_Daruma)                \
    X(rGerarRelatorio_ECF_Daruma)                 \
    X(rGerarRelatorioOffline_ECF_Daruma)          \
    X(rEfetuarDownloadMFD_ECF_Daruma)             \
    X(rEfetuarDownloadMF_ECF_Daruma)              \
    X(rEfetuarDownloadTDM_ECF_Daruma)             \
    X(rAssinarRSA_ECF_Daruma)                     \
    X(rCalcularMD5_ECF_Daruma)                    \
    X(rRetornarNumeroSerieCodificado_ECF_Daruma)  \
    X(rVerificarNumeroSerieCodificado_ECF_Daruma) \
    X(rRetornarGTCodificado_ECF_Daruma)           \
    X(rVerificarGTCodificado_ECF_Daruma)          \
    X(rCodigoModeloFiscal_ECF_Daruma)             \
    X(eAguardarCompactacao_ECF_Daruma)            \
    X(eEnviarComando_ECF_Daruma)                  \
    X(eRetornarAviso_ECF_Daruma)                  \
    X(eRetornarErro_ECF_Daruma)                   \
    X(eDefinirProduto_Daruma)                     \
    X(eDefinirModoRegistro_Daruma)                \
    X(eVerificarVersaoDLL_Daruma)                 \
    X(eVerificarVersaoDLL)                        \
    X(eInterpretarErro_ECF_Daruma)                \
    X(eInterpretarAviso_ECF_Daruma)               \
    X(eInterpretarRetorno_ECF_Daruma)

enum TPontoDaruma : int {
#define QD_DARUMA_ENUM(Nome) p##Nome,
    QD_DARUMA_PONTOS(QD_DARUMA_ENUM)
#undef QD_DARUMA_ENUM
        TotalPontos
};

TBibliotecaEcf& Biblioteca() {
    static TBibliotecaEcf biblioteca("DarumaFramework.dll", "DarumaFramework",
                                     {
#define QD_DARUMA_NOME(Nome) #Nome,
                                         QD_DARUMA_PONTOS(QD_DARUMA_NOME)
#undef QD_DARUMA_NOME
                                     });
    return biblioteca;
}

template <class... TArgs>
int Chamar(TPontoDaruma Ponto, TArgs... Args) {
    return Biblioteca().Chamar(Ponto, Args...);
}

int CodigoDaruma() { return 13; }
void Daruma(QString& Texto) { Texto = QStringLiteral("Daruma"); }

// The kind of discount or surcharge: "D$", "D%", "A$", "A%" for Tipo 0 to 3.
QString TipoAcrescimoDesconto(Byte Tipo) {
    static const char* const tipos[] = {"D$", "D%", "A$", "A%"};
    return Tipo <= adAcrescimoPercentual ? QString::fromLatin1(tipos[Tipo]) : QString();
}

// "ddmmyyyy" and "hhnnss" as the printer keeps them; a text that is no
// date (and time) raises, naming Campo.
TDateTime DataHoraDaruma(const QString& Campo, const QString& Texto, bool ComHora) {
    static const QRegularExpression formato(QStringLiteral("^(\\d\\d)(\\d\\d)(\\d{4})(?:(\\d\\d)(\\d\\d)(\\d\\d))?$"));
    const QRegularExpressionMatch m = formato.match(Texto.trimmed());
    TDateTime data, hora;
    auto n = [&](int i) { return Word(m.captured(i).toUInt()); };
    if (!m.hasMatch() || (m.capturedLength(4) > 0) != ComHora || !TryEncodeDate(n(3), n(2), n(1), data) ||
        (ComHora && !TryEncodeTime(n(4), n(5), n(6), 0, hora)))
        RespostaInvalida(Campo, Texto);
    return data + hora.Value();
}

}  // namespace uDarumaEcfImpl_impl

using namespace uDarumaEcfImpl_impl;

const TClasseEcf& TDarumaEcf::ClasseDaruma() {
    static const TClasseEcf classe{"TDarumaEcf", &CodigoDaruma, &Daruma, &Daruma};
    return classe;
}

int TDarumaEcf::CargasDLL() { return Biblioteca().Cargas(); }

void RegistrarDarumaEcf() { GetEcfFramework().RegistrarECF(&TDarumaEcf::ClasseDaruma()); }

TDarumaEcf::TDarumaEcf() { CarregarDLL(); }

TDarumaEcf::~TDarumaEcf() { DescarregarDLL(); }

void TDarumaEcf::CarregarDLL() { Biblioteca().Carregar(&TCustomECF::VerificarFuncao); }

void TDarumaEcf::DescarregarDLL() { Biblioteca().Descarregar(); }

// ---- Judging the answers ----------------------------------------------------------------

bool TDarumaEcf::TratarRetorno(const QString& Acao, int Retorno) {
    auto falhou = [&](const QString& Erro) {
        if (!GetTentarNovamenteEmErro()) throw EECFError(Retorno, Erro);
        return PerguntarNovamente(OnPergunta, Acao, EECFError(Retorno, Erro));
    };
    QByteArray texto = Buffer(300, '\0');
    if (Retorno < 0 && Retorno != -1 && Retorno != -12) {
        Chamar(peInterpretarRetorno_ECF_Daruma, Retorno, texto.data());
        return falhou(Lido(texto).trimmed());
    }
    int erro = 0, aviso = 0;
    Chamar(prStatusUltimoCmdInt_ECF_Daruma, &erro, &aviso);
    if (!DoGetLigada()) {
        const EECFError desligada(Retorno, QStringLiteral("Impressora Desligada"));
        if (!GetTentarNovamenteEmErro()) throw desligada;
        return PerguntarNovamente(OnPergunta, desligada,
                                  QString::fromUtf8("A impressora fiscal está desligada. Deseja tentar novamente?"));
    }
    if (GetExibirAvisos() && !GetModoTEF() && aviso > 1) {
        QByteArray textoAviso = Buffer(300, '\0');
        Chamar(peInterpretarAviso_ECF_Daruma, aviso, textoAviso.data());
        Perguntar(OnPergunta,
                  Format(QString::fromUtf8("Atenção! Foi retornado este aviso da Impressora Fiscal ao tentar %s: "
                                           "\"%s\""),
                         {Acao, Lido(textoAviso).trimmed()}),
                  QStringLiteral("Aviso ECF"), MB_OK | MB_ICONWARNING);
    }
    if (erro == 0) return false;
    SairModoTEF();
    Chamar(peInterpretarErro_ECF_Daruma, erro, texto.data());
    return falhou(Lido(texto).trimmed());
}

void TDarumaEcf::VerificarErro(int Retorno) {
    int erro = 0, aviso = 0;
    Chamar(prStatusUltimoCmdInt_ECF_Daruma, &erro, &aviso);
    if (erro == 0) return;
    SairModoTEF();
    QByteArray texto = Buffer(200, '\0');
    Chamar(peInterpretarErro_ECF_Daruma, erro, texto.data());
    throw EECFError(Retorno, Lido(texto));
}

template <class TChamada>
void TDarumaEcf::Repetido(const QString& Acao, TChamada Chamada) {
    while (TratarRetorno(Acao, Chamada())) {
    }
}

// ---- Port ------------------------------------------------------------------------------

void TDarumaEcf::DoAbrirPortaSerial(const QString& Porta) {
    Chamar(pregAlterarValor_Daruma, "ECF/ArredondarTruncar", "T");
    Chamar(pregAlterarValor_Daruma, "ECF/PortaSerial", Bytes(Porta).constData());
}

void TDarumaEcf::DoFecharPortaSerial() {}

void TDarumaEcf::DoConfigurarPorta(const QString& Porta, const QString& BaudRate) {
    Chamar(pregAlterarValor_Daruma, "ECF/PortaSerial", Bytes(Porta).constData());
    Chamar(pregAlterarValor_Daruma, "ECF/Velocidade", Bytes(BaudRate).constData());
}

// ---- Coupon and items ----------------------------------------------------------------------

void TDarumaEcf::DoAbrirCupom(IConsumidorEcf& Consumidor, QString& COO) {
    Logger()->DebugFmt(QStringLiteral("[DARUMA] Abrir Cupom. Dados Consumidor: CPF: %s; NOME: %s; END=%s;"),
                       {Consumidor.GetCPFCNPJ(), Consumidor.GetNome(), Consumidor.GetEndereco()});
    Repetido(QStringLiteral("Abrir o Cupom Fiscal"), [&] {
        return Chamar(piCFAbrir_ECF_Daruma, Bytes(Consumidor.GetCPFCNPJ()).constData(),
                      Bytes(Consumidor.GetNome().left(30)).constData(), Bytes(Consumidor.GetEndereco()).constData());
    });
    GetCOO(COO);
}

void TDarumaEcf::EnviarItem(const QString& Codigo, const QString& Descricao, const QString& Aliquota, double Quantidade,
                            const QString& Unidade, Currency ValorUnitario, Byte TipoDesconto, Currency Desconto) {
    if (ValorUnitario < Currency::FromUnits(100) || ValorUnitario >= Currency(100000))
        throw EArgumentoInvalido(QString::fromUtf8("Valor unitário fora da faixa 0,01 .. 99.999,99"));
    const QString codigo = TString::PadLeft(Codigo, 14);
    const QString descricao = TString::PadRight(Descricao, 29);
    const QString unidade = TString::PadRight(Unidade, 2);
    const QString quantidade = FormatFloat(QStringLiteral("0.000"), Quantidade);
    const QString valor = Dinheiro(ValorUnitario.ToDouble());
    const QString desconto = Dinheiro(Desconto.ToDouble());
    const QString tipo = TipoAcrescimoDesconto(TipoDesconto);
    Logger()->DebugFmt(
        QStringLiteral("[DARUMA] Registrando item na ECF: COD=%s; DES=%s; TT=%s; QTD=%s; UND=%s; VR=%s; DV=%s"),
        {codigo, descricao, Aliquota, quantidade, unidade, valor, desconto});
    Repetido(QStringLiteral("Vender Item"), [&] {
        return Chamar(piCFVender_ECF_Daruma, Bytes(Aliquota).constData(), Bytes(quantidade).constData(),
                      Bytes(valor).constData(), Bytes(tipo).constData(), Bytes(desconto).constData(),
                      Bytes(codigo).constData(), Bytes(unidade).constData(), Bytes(descricao).constData());
    });
}

void TDarumaEcf::DoVenderItem(const QString& Codigo, const QString& Descricao, Byte Tributacao, int PosicaoAliquota,
                              double Quantidade, const QString& Unidade, Currency ValorUnitario, Byte TipoDesconto,
                              Currency Desconto, bool) {
    EnviarItem(Codigo, Descricao, TextoAliquota(Tributacao, DoisDigitos(PosicaoAliquota)), Quantidade, Unidade,
               ValorUnitario, TipoDesconto, Desconto);
}

void TDarumaEcf::DoVenderItemPorAliquota(const QString& Codigo, const QString& Descricao, Byte Tributacao,
                                         const QString& Aliquota, double Quantidade, const QString& Unidade,
                                         Currency ValorUnitario, Byte TipoDesconto, Currency Desconto, bool) {
    EnviarItem(Codigo, Descricao, TextoAliquota(Tributacao, Aliquota), Quantidade, Unidade, ValorUnitario, TipoDesconto,
               Desconto);
}

void TDarumaEcf::DoCancelarItem(int Item) {
    Repetido(QStringLiteral("Cancelar o item"),
             [&] { return Chamar(piCFCancelarItem_ECF_Daruma, Bytes(IntToStr(Item)).constData()); });
}

void TDarumaEcf::DoCancelarCupom() {
    Logger()->Debug(QStringLiteral("[DARUMA] Cancelando cupom"));
    Repetido(QStringLiteral("Cancelar o cupom"), [&] { return Chamar(piCFCancelar_ECF_Daruma); });
}

void TDarumaEcf::DoEstornarComprovanteVinculado(const QString&, const QString&, const QString&,
                                                const QString& COOComprovante, const QString& CPF, const QString& Nome,
                                                const QString& Endereco) {
    Repetido(QStringLiteral("Estorno de cupom nao fiscal vinculado posterior"), [&] {
        return Chamar(piCCDEstornar_ECF_Daruma, Bytes(COOComprovante).constData(), Bytes(CPF).constData(),
                      Bytes(Nome).constData(), Bytes(Endereco).constData());
    });
}

void TDarumaEcf::DoAcrescimoDescontoItem(int Item, Byte Tipo, Currency Valor) {
    if (Tipo > adAcrescimoPercentual) return;
    const TPontoDaruma ponto =
        Tipo <= adDescontoPercentual ? piCFLancarDescontoItem_ECF_Daruma : piCFLancarAcrescimoItem_ECF_Daruma;
    Repetido(QStringLiteral("Aplicar acresc/desconto no item"), [&] {
        return Chamar(ponto, Bytes(Format(QStringLiteral("%.3d"), {Item})).constData(),
                      Bytes(TipoAcrescimoDesconto(Tipo)).constData(), Bytes(Dinheiro(Valor.ToDouble())).constData());
    });
}

void TDarumaEcf::DoEfetuarPagamento(const QString& FormaPgto, const QString&, Currency Valor) {
    Logger()->DebugFmt(QStringLiteral("[DARUMA] Efetuando pagamento. FP=%s; VR=%s"), {FormaPgto, Truncado(Valor)});
    Repetido(QStringLiteral("Efetuar Pgto"), [&] {
        return Chamar(piCFEfetuarPagamentoFormatado_ECF_Daruma, Bytes(FormaPgto).constData(),
                      Bytes(Truncado(Valor)).constData());
    });
}

void TDarumaEcf::DoTotalizarCupom(Byte Tipo, Currency Valor) {
    if (Tipo > adAcrescimoPercentual) return;
    Repetido(QStringLiteral("Totalizar o Cupom"), [&] {
        return Chamar(piCFTotalizarCupom_ECF_Daruma, Bytes(TipoAcrescimoDesconto(Tipo)).constData(),
                      Bytes(Truncado(Valor)).constData());
    });
}

void TDarumaEcf::DoFecharCupom(const QString& Mensagem) {
    Logger()->Debug(QStringLiteral("[DARUMA] Fechando Cupom"));
    Repetido(QStringLiteral("Fechar o Cupom"),
             [&] { return Chamar(piCFEncerrar_ECF_Daruma, "0", Bytes(Mensagem).constData()); });
}

void TDarumaEcf::DoEstornarFormaPagamento(const QString& FormaOrigem, const QString& FormaDestino, Currency Valor) {
    Repetido(QStringLiteral("Estornando Pgto"), [&] {
        return Chamar(piEstornarPagamento_ECF_Daruma, Bytes(FormaOrigem).constData(), Bytes(FormaDestino).constData(),
                      Bytes(Truncado(Valor)).constData(), static_cast<const char*>(nullptr));
    });
}

// ---- Vouchers, reports and non-fiscal receipts ----------------------------------------------

void TDarumaEcf::DoAbrirRelatorioGerencial(int Indice) {
    Repetido(QString::fromUtf8("Abrir Relatório Gerencial"),
             [&] { return Chamar(piRGAbrir_ECF_Daruma, Bytes(DoisDigitos(Indice)).constData()); });
}

void TDarumaEcf::DoImprimirRelatorioGerencial(const QString& Texto) {
    Repetido(QString::fromUtf8("Imprimir o Relatório Gerencial"),
             [&] { return Chamar(piRGImprimirTexto_ECF_Daruma, Bytes(Texto.left(619)).constData()); });
}

void TDarumaEcf::DoFecharRelatorioGerencial() {
    Logger()->Debug(QString::fromUtf8("[DARUMA] Fechando Relatório Gerencial"));
    Repetido(QString::fromUtf8("Fechar o Relatório Gerencial"), [&] { return Chamar(piRGFechar_ECF_Daruma); });
}

void TDarumaEcf::DoAbrirComprovanteVinculado(const QString& FormaPgto, int Parcelas, double Valor, const QString& COO) {
    Logger()->DebugFmt(
        QString::fromUtf8("[DARUMA] Abrir Comprovante Não-Fiscal Vinculado. FP = %s; NP = %d; VR = %.2n; COO = %s"),
        {FormaPgto, Parcelas, Valor, COO});
    Repetido(QString::fromUtf8("Abrir Comprovante Não-Fiscal Vinculado"), [&] {
        return Chamar(piCCDAbrirSimplificado_ECF_Daruma, Bytes(FormaPgto).constData(),
                      Bytes(DoisDigitos(Parcelas)).constData(), Bytes(COO).constData(),
                      Bytes(Dinheiro(Valor)).constData());
    });
}

void TDarumaEcf::DoImprimirComprovanteVinculado(const QString& Texto) {
    Logger()->DebugFmt(QStringLiteral("[DARUMA] Imprimindo Comprovante NF. Texto = %s"), {Texto});
    Repetido(QString::fromUtf8("Imprimir Comprovante Não-Fiscal Vinculado"),
             [&] { return Chamar(piCCDImprimirTexto_ECF_Daruma, Bytes(Texto).constData()); });
}

void TDarumaEcf::DoFecharComprovanteVinculado() {
    Logger()->Debug(QString::fromUtf8("[DARUMA] Fechando Comprovante Não-Fiscal Vinculado"));
    Repetido(QString::fromUtf8("Fechar Comprovante Não-Fiscal Vinculado"),
             [&] { return Chamar(piCCDFechar_ECF_Daruma); });
}

void TDarumaEcf::DoSegundaViaComprovanteVinculado() {
    Repetido(QString::fromUtf8("Imprimir 2ª Via Comprovante Não-Fiscal Vinculado"),
             [&] { return Chamar(piCCDSegundaVia_ECF_Daruma); });
}

void TDarumaEcf::DoAbrirRecebimentoNaoFiscal(const QString& CPF, const QString& Nome, const QString& Endereco) {
    Repetido(QString::fromUtf8("Abre Recebimento Não-Fiscal MFD"), [&] {
        return Chamar(piCNFAbrir_ECF_Daruma, Bytes(CPF).constData(), Bytes(Nome).constData(),
                      Bytes(Endereco).constData());
    });
}

void TDarumaEcf::DoEfetuarRecebimentoNaoFiscal(int IndiceTotalizador, Currency Valor) {
    const QString indice = DoisDigitos(IndiceTotalizador);
    Logger()->DebugFmt(QString::fromUtf8("[DARUMA] Efetuando Recebimento Não-Fiscal MFD. IND = %s; VR = %s"),
                       {indice, Truncado(Valor)});
    Repetido(QString::fromUtf8("Efetua Recebimento Não-Fiscal MFD"), [&] {
        return Chamar(piCNFReceberSemDesc_ECF_Daruma, Bytes(indice).constData(), Bytes(Truncado(Valor)).constData());
    });
}

void TDarumaEcf::DoIniciarFechamentoRecebimento(Byte Tipo, Currency Valor) {
    Logger()->Debug(QString::fromUtf8("[DARUMA] Iniciando Fechamento de Recebimento Não-Fiscal"));
    if (Tipo > adAcrescimoPercentual) return;
    Repetido(QStringLiteral("Inicia Fechamento Recebimento"), [&] {
        return Chamar(piCFTotalizarCupom_ECF_Daruma, Bytes(TipoAcrescimoDesconto(Tipo)).constData(),
                      Bytes(Truncado(Valor)).constData());
    });
}

void TDarumaEcf::DoEfetuarPagamentoRecebimento(const QString& FormaPgto, const QString&, Currency Valor,
                                               const QString& Descricao) {
    Logger()->DebugFmt(QStringLiteral("[DARUMA] Efetuando pagamento. FP=%s; VR=%s; MSG=%s"),
                       {FormaPgto, Truncado(Valor), Descricao});
    Repetido(QStringLiteral("Efetuar Pgto"), [&] {
        return Chamar(piCNFEfetuarPagamento_ECF_Daruma, Bytes(FormaPgto).constData(),
                      Bytes(Truncado(Valor)).constData(), Bytes(Descricao).constData());
    });
}

void TDarumaEcf::DoFecharRecebimentoNaoFiscal(const QString& Mensagem) {
    Logger()->Debug(QStringLiteral("[DARUMA] Fechando Recebimento"));
    Repetido(QString::fromUtf8("Fecha Recebimento Não-Fiscal MFD"),
             [&] { return Chamar(piCNFEncerrar_ECF_Daruma, Bytes(Mensagem).constData()); });
}

void TDarumaEcf::DoCancelarRecebimentoNaoFiscal(const QString&, const QString&, const QString&) {
    Logger()->Debug(QString::fromUtf8("[DARUMA] Cancelando Recebimento Não-Fiscal"));
    Repetido(QString::fromUtf8("Cancela Recebimento Não-Fiscal MFD"), [&] { return Chamar(piCNFCancelar_ECF_Daruma); });
}

// ---- Cash and readings ------------------------------------------------------------------------

void TDarumaEcf::DoSangria(const QString& Observacao, Currency Valor) {
    Repetido(QStringLiteral("Fazer Sangria"), [&] {
        return Chamar(piSangria_ECF_Daruma, Bytes(Dinheiro(Valor.ToDouble())).constData(),
                      Bytes(Observacao.left(619)).constData());
    });
}

void TDarumaEcf::DoSuprimento(const QString& FormaPgto, Currency Valor) {
    Repetido(QStringLiteral("Fazer Suprimento"), [&] {
        return Chamar(piSuprimento_ECF_Daruma, Bytes(Dinheiro(Valor.ToDouble())).constData(),
                      Bytes(FormaPgto.left(619)).constData());
    });
}

void TDarumaEcf::DoAberturaDoDia(const QString& FormaPgto, Currency Valor) {
    LeituraX(false);
    if (Valor.ToDouble() > 0.0001) Suprimento(FormaPgto, Valor);
}

void TDarumaEcf::DoLeituraX(bool ViaSerial) {
    if (ViaSerial)
        Repetido(QStringLiteral("Efetuar Leitura X Via Serial"), [&] { return Chamar(prLeituraX_ECF_Daruma); });
    else
        Repetido(QStringLiteral("Efetuar Leitura X"), [&] { return Chamar(piLeituraX_ECF_Daruma); });
}

void TDarumaEcf::DoReducaoZ() {
    // The clock is read on every pass: a reduction sent again carries the
    // time of the new attempt.
    Repetido(QString::fromUtf8("Fazer a Redução Z"), [&] {
        const TDateTime agora = Now();
        return Chamar(piReducaoZ_ECF_Daruma, Bytes(FormatDateTime(QStringLiteral("ddmmyy"), agora)).constData(),
                      Bytes(FormatDateTime(QStringLiteral("hhnnss"), agora)).constData());
    });
}

void TDarumaEcf::DoReducaoZAjustandoRelogio(TDateTime DataHora) {
    Repetido(QString::fromUtf8("Fazer a Redução Z com ajuste do relógio"), [&] {
        return Chamar(piReducaoZ_ECF_Daruma, Bytes(FormatDateTime(QStringLiteral("ddmmyy"), DataHora)).constData(),
                      Bytes(FormatDateTime(QStringLiteral("hhnnss"), DataHora)).constData());
    });
}

void TDarumaEcf::AlterarLMFCompleta(bool Completa) {
    Chamar(pregAlterarValor_Daruma, "ECF\\LMFCompleta", Completa ? "1" : "0");
}

void TDarumaEcf::DoLeituraMFPorData(bool Completa, bool ViaSerial, TDateTime DataInicial, TDateTime DataFinal) {
    AlterarLMFCompleta(Completa);
    const TPontoDaruma ponto = ViaSerial ? piMFLerSerial_ECF_Daruma : piMFLer_ECF_Daruma;
    Repetido(ViaSerial ? QStringLiteral("Efetuar Leitura MF por Data Via Serial")
                       : QStringLiteral("Efetuar Leitura MF por Data"),
             [&] {
                 return Chamar(ponto, Bytes(FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataInicial)).constData(),
                               Bytes(FormatDateTime(QStringLiteral("dd/mm/yyyy"), DataFinal)).constData());
             });
}

void TDarumaEcf::DoLeituraMFPorReducao(const QString& ReducaoInicial, const QString& ReducaoFinal, bool Completa,
                                       bool ViaSerial) {
    AlterarLMFCompleta(Completa);
    const TPontoDaruma ponto = ViaSerial ? piMFLerSerial_ECF_Daruma : piMFLer_ECF_Daruma;
    Repetido(ViaSerial ? QString::fromUtf8("Efetuar Leitura MF por Redução Via Serial")
                       : QString::fromUtf8("Efetuar Leitura MF por Redução"),
             [&] { return Chamar(ponto, Bytes(ReducaoInicial).constData(), Bytes(ReducaoFinal).constData()); });
}

// ---- Questions --------------------------------------------------------------------------

QString TDarumaEcf::Informacao(const char* Indice, const QString& Acao, int Tamanho) {
    QByteArray resposta;
    Repetido(Acao, [&] {
        resposta = Buffer(Tamanho, '\0');
        return Chamar(prRetornarInformacao_ECF_Daruma, Indice, resposta.data());
    });
    return Lido(resposta);
}

QString TDarumaEcf::InformacaoVerificada(const char* Indice, int Tamanho, char Preenchimento) {
    QByteArray resposta = Buffer(Tamanho, Preenchimento);
    VerificarErro(Chamar(prRetornarInformacao_ECF_Daruma, Indice, resposta.data()));
    return Lido(resposta);
}

TDateTime TDarumaEcf::DoGetDataMudancaSoftwareBasico() {
    return DataHoraDaruma(QStringLiteral("data do usuário"),
                          Informacao("93", QString::fromUtf8("Obter o usuário do ECF"), 14).left(14), true);
}

TDateTime TDarumaEcf::DoGetDataSoftwareBasico() {
    return DataHoraDaruma(QStringLiteral("data do SB"),
                          Informacao("85", QStringLiteral("Obter a data do SW Basico da ECF"), 14), true);
}

void TDarumaEcf::DoGetMFAdicional(QString& Texto) {
    Texto = Informacao("78", QStringLiteral("Obter a MF Adicional da ECF"), 21).mid(20, 1);
}

void TDarumaEcf::DoGetMarca(QString& Texto) {
    Texto = Informacao("80", QStringLiteral("Obter a marca do ECF"), 20).trimmed();
}

void TDarumaEcf::DoGetModelo(QString& Texto) {
    Texto = Informacao("81", QStringLiteral("Obter o modelo da ECF"), 20).trimmed();
}

void TDarumaEcf::DoGetTipo(QString& Texto) {
    Texto = Informacao("79", QStringLiteral("Obter o tipo da ECF"), 7).trimmed();
}

void TDarumaEcf::DoGetCOO(QString& COO) { COO = Informacao("26", QStringLiteral("Obter o numero do cupom"), 6); }

void TDarumaEcf::DoGetNumeroSerieECF(QString& Texto) {
    Texto = Informacao("78", QString::fromUtf8("Obter o num série da ECF"), 21).left(20).trimmed();
}

void TDarumaEcf::DoGetNumeroSerieMFD(QString& Texto) {
    Texto = Informacao("77", QString::fromUtf8("Obter o número de série da MFD"), 20).trimmed();
}

void TDarumaEcf::DoGetNumeroECF(QString& Texto) {
    Texto = Informacao("107", QString::fromUtf8("Obter o número da ECF"), 21).trimmed();
}

void TDarumaEcf::DoGetNumeroLoja(QString& Texto) {
    Texto = Informacao("129", QString::fromUtf8("Obter o número da Loja"), 21).trimmed();
}

void TDarumaEcf::DoGetVersaoFirmware(QString& Texto) {
    Texto = Informacao("77", QString::fromUtf8("Obter o número da versão do Firmware"), 20).trimmed();
}

void TDarumaEcf::DoGetNumeroUsuario(QString& Texto) {
    Texto = QStringLiteral("00") + Informacao("94", QString::fromUtf8("Obter o número do usuário"), 3);
}

void TDarumaEcf::DoGetCodigoNacionalECF(QString& Codigo) {
    Codigo = Informacao("82", QString::fromUtf8("Ler o codigo nacional de identificação do ECF"), 6).trimmed();
}

void TDarumaEcf::DoGetCCF(QVariant& CCF) { CCF = Informacao("30", QStringLiteral("Obter o CCF"), 6); }

void TDarumaEcf::DoGetCDC(QVariant& CDC) { CDC = Informacao("45", QStringLiteral("Obter o CDC"), 4); }

void TDarumaEcf::DoGetCRG(QVariant& CRG) { CRG = Informacao("33", QStringLiteral("Obter o GRG"), 6); }

void TDarumaEcf::DoGetCNF(QVariant& CNF) { CNF = Informacao("28", QStringLiteral("Obter o GNF"), 6); }

void TDarumaEcf::DoGetCRZ(QString& CRZ) { CRZ = Informacao("24", QStringLiteral("Obter o CRZ"), 4); }

void TDarumaEcf::DoGetCRO(QString& CRO) { CRO = Informacao("23", QStringLiteral("Obter o CRO"), 3).trimmed(); }

Currency TDarumaEcf::DoGetGrandeTotal() { return CentavosOuZero(Informacao("1", QStringLiteral("Obter o GT"), 18)); }

TDateTime TDarumaEcf::DoGetDataMovimento() {
    return DataHoraDaruma(QStringLiteral("data do movimento"),
                          Informacao("70", QStringLiteral("Obter a Data do Movimento"), 8), false);
}

TDateTime TDarumaEcf::DoGetDataHoraUltimaRZ() {
    return DataHoraDaruma(QString::fromUtf8("data/hora da última RZ"),
                          Informacao("73", QStringLiteral("Obter a Data/Hora da ultima RZ"), 14), true);
}

Currency TDarumaEcf::DoGetVendaBruta() {
    Logger()->Debug(QStringLiteral("[DARUMA] Obtendo o Vr Venda Bruta"));
    const QString lido = Informacao("2", QStringLiteral("Obter o Vr Venda Bruta"), 18);
    Logger()->DebugFmt(QStringLiteral("[DARUMA] Obtendo o Vr Venda Bruta. Informação Lida: %s"), {lido.trimmed()});
    return GetGrandeTotal() - CentavosOuZero(lido);
}

Currency TDarumaEcf::DoGetTotalSangrias() {
    Logger()->Debug(QStringLiteral("[DARUMA] Obtendo valor das sangrias"));
    const QString lido = InformacaoVerificada("8", 13, '0').trimmed();
    Logger()->DebugFmt(QString::fromUtf8("[DARUMA] Obtendo valor das sangrias. Informação lida: %s"), {lido});
    return CentavosOuZero(lido);
}

Currency TDarumaEcf::DoGetTotalSuprimentos() {
    Logger()->Debug(QStringLiteral("[DARUMA] Obtendo valor dos suprimentos"));
    const QString lido = InformacaoVerificada("9", 247, '0').trimmed().left(13);
    Logger()->DebugFmt(QString::fromUtf8("[DARUMA] Obtendo valor dos suprimentos. Informação lida: %s"), {lido});
    return CentavosOuZero(lido);
}

void TDarumaEcf::DoGetVersaoSB(QString& Versao) {
    Versao = Informacao("83", QString::fromUtf8("Ler a versão do SB"), 6).trimmed();
}

void TDarumaEcf::DoGetCOOInicialFinal(QString& COOInicial, QString& COOFinal) {
    Logger()->Debug(QStringLiteral("[DARUMA] Lendo o COO Inicial e Final"));
    const QString lido = Informacao("21", QStringLiteral("Obter o COO Inicial e Final"), 67);
    COOInicial = lido.mid(6, 6);
    COOFinal = lido.mid(0, 6);
}

Byte TDarumaEcf::DoGetDocumentoAberto() {
    const QString tipo = Informacao("56", QStringLiteral("Ler o tipo de documento atual"), 2).trimmed();
    const int documento = StrToIntDef(tipo, 0);
    return tipo.size() == 1 && documento >= 1 && documento <= 4 ? Byte(documento) : Byte(daNenhum);
}

bool TDarumaEcf::DoGetDocumentoCancelavel() {
    return Informacao("46", QString::fromUtf8("Verificar se o documento é cancelável"), 2).trimmed() !=
           QStringLiteral("0");
}

bool TDarumaEcf::DoGetPossuiGuilhotina() {
    return Informacao("113", QString::fromUtf8("Obtendo informação"), 6).trimmed() == QStringLiteral("1");
}

bool TDarumaEcf::DoGetRZPendente() {
    QByteArray pendente;
    Repetido(QString::fromUtf8("Verificar se a RZ está pendente"), [&] {
        pendente = Buffer(1, '\0');
        return Chamar(prVerificarReducaoZ_ECF_Daruma, pendente.data());
    });
    return Lido(pendente) == QStringLiteral("1");
}

TDateTime TDarumaEcf::DoGetDataHora() {
    QByteArray data, hora;
    Repetido(QStringLiteral("Obter a data/hora da ECF"), [&] {
        data = Buffer(8, '\0');
        hora = Buffer(6, '\0');
        return Chamar(prDataHoraImpressora_ECF_Daruma, data.data(), hora.data());
    });
    return DataHoraDaruma(QStringLiteral("data/hora"), Lido(data) + Lido(hora), true);
}

bool TDarumaEcf::DoGetLigada() {
    int codigo = Chamar(prVerificarImpressoraLigada_ECF_Daruma);
    if (codigo == 1) {
        QByteArray status = Buffer(14, '\0');
        codigo = Chamar(prStatusImpressora_ECF_Daruma, status.data());
    }
    return codigo != -6;
}

Word TDarumaEcf::DoGetStatus() {
    Word status = GetFlagsFiscais();
    if (!DoGetLigada()) status |= stDesligada;
    return status;
}

Word TDarumaEcf::DoGetFlagsFiscais() {
    QByteArray binario = Buffer(18, '\0');
    Chamar(prStatusImpressoraBinario_ECF_Daruma, binario.data());
    const QString bits = Lido(binario);
    const struct {
        int Caractere;
        Word Valor;
    } mapa[] = {{1, 1},          {2, stMemoriaFiscalCheia}, {5, stRZEfetuada}, {6, stRZPendente},  {7, stPoucoPapel},
                {8, stFimPapel}, {9, stGavetaAberta},       {11, stDesligada}, {12, stCupomAberto}};
    Word flags = 0;
    for (const auto& m : mapa)
        if (bits.mid(m.Caractere - 1, 1) == QStringLiteral("1")) flags |= m.Valor;
    QByteArray etapa = Buffer(1, '\0');
    Chamar(prRetornarInformacao_ECF_Daruma, "57", etapa.data());
    if (Lido(etapa) == QStringLiteral("3")) flags |= stEmPagamento;
    return flags;
}

IDadosUltimaRZPtr TDarumaEcf::DoGetDadosUltimaRZ() {
    Logger()->Debug(QStringLiteral("[DARUMA] Lendo Dados da ultima RZ..."));
    QByteArray resposta = Buffer(1300, '\0');
    VerificarErro(Chamar(prRetornarDadosReducaoZ_ECF_Daruma, resposta.data()));
    const QString dados = Lido(resposta).trimmed();
    Logger()->DebugFmt(QString::fromUtf8("[DARUMA] Lendo Dados da ultima RZ... Informação obtida: %s"), {dados});
    resposta = Buffer(1300, '\0');
    VerificarErro(Chamar(prRetornarInformacao_ECF_Daruma, "21", resposta.data()));
    Logger()->Debug(QString::fromUtf8("[DARUMA] Lendo Dados da ultima RZ... Decodificando a informação obtida"));
    IDadosUltimaRZPtr rz = LerDadosUltimaRZDaruma(dados, Lido(resposta));
    rz->SetSangrias(DoGetTotalSangrias());
    rz->SetSuprimentos(DoGetTotalSuprimentos());
    return rz;
}

IDadosUltimaRZPtr LerDadosUltimaRZDaruma(const QString& Resposta, const QString& Informacao21) {
    const TStringArray campos = TString::Split(QStringLiteral(";"), Resposta.trimmed());
    auto campo = [&](int i) { return i < campos.size() ? campos[i] : QString(); };
    auto contador = [&](int i) { return Inteiro(campo(i), Format(QString::fromUtf8("campo %d da última RZ"), {i})); };
    auto valor = [&](int i) { return CentavosOuZero(campo(i)); };
    auto soma = [&](int i) { return valor(i) + valor(i + 1); };

    auto dados = std::make_shared<TDadosUltimaRZ>();
    dados->SetIndicadorModoReducao(false);
    dados->SetCRO(contador(27));
    dados->SetCRZ(contador(28));
    dados->SetCOO(contador(30));
    dados->SetCOOInicial(StrToIntDef(Informacao21.mid(6, 6).trimmed(), 0));
    dados->SetCOOFinal(StrToIntDef(Informacao21.mid(0, 6).trimmed(), 0));
    dados->SetGNF(contador(31));
    dados->SetCCF(contador(32));
    dados->SetGRG(contador(34));
    dados->SetCFD(contador(35));
    dados->SetContadorAuxiliar3(contador(37));
    dados->SetCFC(contador(39));
    dados->SetCDC(contador(43));
    dados->SetContadorAuxiliar1(0);
    dados->SetContadorAuxiliar2(0);
    dados->SetGrandeTotal(valor(1));
    dados->SetVendaBrutaDiaria((valor(1) - valor(2)).ToDouble());
    dados->SetSubstituicaoICMS(soma(10));
    dados->SetIsentasICMS(soma(12));
    dados->SetNaoIncidenciaICMS(soma(14));
    dados->SetSubstituicaoISS(soma(16));
    dados->SetIsentasISS(soma(18));
    dados->SetNaoIncidenciaISS(soma(20));
    dados->SetDescontoICMS(valor(3));
    dados->SetDescontoISS(valor(4));
    dados->SetCancelamentoICMS(valor(5));
    dados->SetCancelamentoISS(valor(6));
    dados->SetAcrescimoICMS(valor(7));
    dados->SetAcrescimoISS(valor(8));
    dados->SetDescontoNF(valor(23));
    dados->SetAcrescimoNF(valor(25));
    dados->SetCancelamentoNF(valor(24));
    const QString data = campo(0).trimmed();
    dados->SetDataMovimento(data == QStringLiteral("00000000")
                                ? Date()
                                : DataHoraDaruma(QString::fromUtf8("campo 0 da última RZ"), data, false));

    const ITotalizadoresPtr totalizadores = dados->GetTotalizadores();
    auto totalizador = [&](const QString& Codigo, double Aliquota, Currency Valor) {
        AdicionarTotalizador(totalizadores, Codigo, Aliquota, Valor);
    };
    const QString aliquotas = campo(26), valores = campo(9);
    for (int i = 0; i < 16; ++i) {
        const double aliquota = StrToIntDef(aliquotas.mid(i * 5 + 1, 4).trimmed(), 0) / 100.0;
        if (std::abs(aliquota) < 0.0001) continue;
        totalizador((aliquotas.mid(i * 5, 1) == QStringLiteral("1") ? QStringLiteral("T") : QStringLiteral("S")) +
                        DoisDigitos(i + 1),
                    aliquota, CentavosOuZero(valores.mid(i * 14, 14)));
    }
    const struct {
        const char* Codigo;
        int Campo;
    } fixos[] = {{"F1", 10},  {"F2", 11},  {"FS1", 16}, {"FS2", 17}, {"I1", 12},   {"I2", 13},
                 {"IS1", 18}, {"IS2", 19}, {"N1", 14},  {"N2", 15},  {"NS1", 20},  {"NS2", 21},
                 {"DT", 3},   {"AT", 7},   {"DS", 4},   {"AS", 8},   {"Can-T", 5}, {"Can-S", 6}};
    for (const auto& f : fixos) totalizador(QString::fromLatin1(f.Codigo), 0, valor(f.Campo));
    return dados;
}

IMeiosPgtoPtr TDarumaEcf::DoGetMeiosPgto() {
    QByteArray resposta;
    Repetido(QStringLiteral("Ler meios de pagamento da ECF"), [&] {
        resposta = Buffer(331, '\0');
        return Chamar(prLerMeiosPagto_ECF_Daruma, resposta.data());
    });
    auto meios = std::make_shared<TMeiosPgto>();
    for (const QString& parte : TString::Split(QStringLiteral(";"), Lido(resposta).trimmed())) {
        auto meio = std::make_shared<TMeioPgto>();
        meio->SetDescricao(parte.left(16));
        meio->SetPermiteVinculado(true);
        meios->Add(meio);
    }
    return meios;
}

void TDarumaEcf::DoGetAliquotas(TDoubleArray& Aliquotas) {
    QByteArray resposta = Buffer(150, '\0');
    VerificarErro(Chamar(prLerAliquotas_ECF_Daruma, resposta.data()));
    Aliquotas.clear();
    for (const QString& parte : TString::Split(QStringLiteral(";"), Lido(resposta))) {
        int aliquota = 0;
        if (TryStrToInt(parte.mid(1, 4), aliquota)) Aliquotas.push_back(aliquota / 100.0);
    }
}

Currency TDarumaEcf::DoGetSubTotal() {
    Logger()->Debug(QStringLiteral("[DARUMA] Lendo o Valor do cupom"));
    QByteArray resposta;
    Repetido(QStringLiteral("Ler o Subtotal do cupom"), [&] {
        resposta = Buffer(12, '\0');
        return Chamar(prCFSubTotal_ECF_Daruma, resposta.data());
    });
    return CentavosOuZero(Lido(resposta));
}

void TDarumaEcf::DoDownloadSB(const QString&) {}

// ---- Drawer, cutter and settings --------------------------------------------------------------

void TDarumaEcf::DoAbrirGaveta() {
    Repetido(QStringLiteral("Abrir Gaveta"), [&] { return Chamar(peAbrirGaveta_ECF_Daruma); });
}

bool TDarumaEcf::DoGetGavetaAberta() {
    int estado = 0;
    Repetido(QStringLiteral("Verificar o estado da gaveta"),
             [&] { return Chamar(prStatusGaveta_ECF_Daruma, &estado); });
    return estado == 1;
}

void TDarumaEcf::DoAcionarGuilhotina() {
    Logger()->Debug(QStringLiteral("[DARUMA] Acionando Guilhotina"));
    Repetido(QStringLiteral("Acionar a Guilhotina"), [&] { return Chamar(peAcionarGuilhotina_ECF_Daruma, "1"); });
}

void TDarumaEcf::DoProgramarFormasPgto(const TFormasPgtoEcfArray& Formas) {
    QStringList descricoes;
    for (const TFormasPgtoEcf& forma : Formas) descricoes << forma.Descricao;
    const QByteArray lista = Bytes(descricoes.join(u'|'));
    Repetido(QStringLiteral("Cadastrar Forma de Pgto"),
             [&] { return Chamar(pconfCadastrar_ECF_Daruma, "FPGTO", lista.constData(), "|"); });
}

void TDarumaEcf::DoProgramarLinhasEntreCupons(int) {}

void TDarumaEcf::DoEntrarModoTEF() {
    TCustomECF::DoEntrarModoTEF();
    Logger()->Debug(QStringLiteral("[DARUMA] Entrando no modo TEF..."));
    Chamar(peTEF_TravarTeclado_ECF_Daruma, 1);
}

void TDarumaEcf::DoSairModoTEF() {
    Logger()->Debug(QStringLiteral("[DARUMA] Saindo do modo TEF..."));
    Chamar(peTEF_TravarTeclado_ECF_Daruma, 0);
    TCustomECF::DoSairModoTEF();
}

// ---- MFD mirror and files --------------------------------------------------------------

QString TDarumaEcf::PastaRelatorios() {
    QByteArray pasta = Buffer(300, '\0');
    Chamar(pregRetornaValorChave, "START", "LocalArquivosRelatorios", pasta.data());
    return Lido(pasta).trimmed();
}

QString TDarumaEcf::MoverArquivoRelatorio(const QString& Origem, const QString& Destino) {
    // The library's folder may come without its trailing delimiter; pasting
    // the name straight after it would name a file that does not exist.
    const QString origem = IncludeTrailingPathDelimiter(PastaRelatorios()) + Origem;
    const QString destino = PastaDoPrograma() + Destino;
    QFile arquivo(origem);
    QString erro;
    if (!arquivo.exists())
        erro = QString::fromUtf8("arquivo não encontrado");
    else if ((QFile::exists(destino) && !QFile::remove(destino)) || !arquivo.rename(destino))
        erro = arquivo.errorString();
    if (!erro.isEmpty())
        throw EInOutError(Format(QString::fromUtf8("Ocorreu o seguinte erro tentando mover o arquivo \"%s\" para "
                                                   "\"%s\": %s"),
                                 {origem, destino, erro}));
    return destino;
}

void TDarumaEcf::DoGerarEspelhoMFDPorData(QString& Arquivo, const QString&, TDateTime DataInicial,
                                          TDateTime DataFinal) {
    Repetido(QStringLiteral("Gerar Espelho MFD por Data"), [&] {
        return Chamar(prGerarEspelhoMFD_ECF_Daruma, "1",
                      Bytes(FormatDateTime(QStringLiteral("ddmmyy"), DataInicial)).constData(),
                      Bytes(FormatDateTime(QStringLiteral("ddmmyy"), DataFinal)).constData());
    });
    Arquivo = MoverArquivoRelatorio(QStringLiteral("espelho_mfd.txt"), QStringLiteral("espelho_mfd.txt"));
}

void TDarumaEcf::DoGerarEspelhoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,
                                         const QString&) {
    Repetido(QStringLiteral("Gerar Espelho MFD por COO"), [&] {
        return Chamar(prGerarEspelhoMFD_ECF_Daruma, "2", Bytes(COOInicial).constData(), Bytes(COOFinal).constData());
    });
    DoGetArquivoRelatorio(3, Arquivo);
}

void TDarumaEcf::DoGerarArquivoMFDPorData(QString& Arquivo, const QString&, TDateTime DataInicial, TDateTime DataFinal,
                                          Byte TipoGeracao, Byte) {
    static const char* const tipos[] = {"MF", "MFD", "TDM"};
    if (TipoGeracao > 2) return;
    const QString tipo = QString::fromLatin1(tipos[TipoGeracao]);
    Repetido(QStringLiteral("Gerar Arquivo %1 por Data").arg(tipo), [&] {
        return Chamar(prGerarRelatorio_ECF_Daruma, Bytes(tipo).constData(), "DATAM",
                      Bytes(FormatDateTime(QStringLiteral("ddmmyyyy"), DataInicial)).constData(),
                      Bytes(FormatDateTime(QStringLiteral("ddmmyyyy"), DataFinal)).constData());
    });
    DoGetArquivoRelatorio(Byte(4 + TipoGeracao), Arquivo);
}

void TDarumaEcf::DoGerarArquivoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,
                                         const QString&, Byte TipoGeracao) {
    const struct {
        const char* Tipo;
        const char* Intervalo;
        const char* Acao;
        const char* Origem;
        const char* Destino;
    } geracoes[] = {{"MF", "CRZ", "Gerar Arquivo MF por CRZ", "daruma.mf", "ato_mf_coo.bin"},
                    {"MFD", "COO", "Gerar Arquivo MFD por COO", "daruma.mfd", "ato_mfd_coo.bin"}};
    if (TipoGeracao > 1) return;
    const auto& g = geracoes[TipoGeracao];
    Repetido(QString::fromLatin1(g.Acao), [&] {
        return Chamar(prGerarRelatorio_ECF_Daruma, g.Tipo, g.Intervalo, Bytes(COOInicial).constData(),
                      Bytes(COOFinal).constData());
    });
    Arquivo = MoverArquivoRelatorio(QString::fromLatin1(g.Origem), QString::fromLatin1(g.Destino));
}

void TDarumaEcf::DoDownloadMF(const QString& Arquivo) {
    Repetido(QStringLiteral("Fazer o download do arquivo MF"),
             [&] { return Chamar(prEfetuarDownloadMF_ECF_Daruma, Bytes(Arquivo).constData()); });
}

bool TDarumaEcf::DoGerarIdentificacaoPAFECF(const TIdentificacaoPAFECF&) { return false; }

void TDarumaEcf::DoGetArquivoRelatorio(Byte Tipo, QString& Arquivo) {
    static const char* const nomes[] = {"leiturax.ser",    "retorno.txt",      "retorno.txt",     "espelho_mfd.txt",
                                        "ato_mf_data.txt", "ato_mfd_data.txt", "ato_tdm_data.txt"};
    const QString pasta = IncludeTrailingPathDelimiter(PastaRelatorios());
    if (Tipo < std::size(nomes))
        Arquivo = pasta + QString::fromLatin1(nomes[Tipo]);
    else if (!Arquivo.isEmpty())
        Arquivo = pasta + Arquivo;
}
