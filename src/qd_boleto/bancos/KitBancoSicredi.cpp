#include "KitBancoSicredi.h"

#include "KitBanco.h"
#include "KitBoleto.h"
#include "KitBoletoException.h"
#include "KitBoletoUtil.h"
#include "KitCnabLeitura.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <uAppCoreString.h>

#include <algorithm>

using namespace KitBoletoUtil;

TKitBancoSicredi::TKitBancoSicredi(TKitBanco* AOwner) : TKitBancoClass(AOwner) {
    Digito = 10;
    Nome = QStringLiteral("Sicredi");
    Numero = 748;
    TamanhoMaximoNossoNum = 5;
    TamanhoAgencia = 4;
    TamanhoConta = 5;
    TamanhoCarteira = 1;
    CodigosMoraAceitos = QStringLiteral("AB0123");
    CodigosGeracaoAceitos = QStringLiteral("023456789");
    LayoutVersaoArquivo = 81;
    LayoutVersaoLote = 40;
}

QString TKitBancoSicredi::PostoCedente() const {
    const QString digito = Cedente().AgenciaDigito;
    const bool letra = std::ranges::any_of(digito, [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    });
    return letra ? QStringLiteral("00") : digito;
}

QString TKitBancoSicredi::Posto() const {
    return PadLeft(SomenteNumeros(PostoCedente()), 2);
}

QString TKitBancoSicredi::GetLocalPagamento() {
    return QStringLiteral("Pagável preferencialmente nas cooperativas de crédito do %1").arg(Nome);
}

QString TKitBancoSicredi::DataDesconto(const TKitTitulo& Titulo, const QString& Formato) {
    if (Titulo.ValorDesconto > Currency() && Titulo.DataDesconto > TDateTime()
        && (Titulo.TipoDesconto == 1 || Titulo.TipoDesconto == 2))
        return FormatDateTime(Formato, Titulo.DataDesconto);
    return QString(Formato.size(), u'0');
}

QString TKitBancoSicredi::ExtrairNossoNumeroRetorno(const QString& Linha) {
    // Without the full reading the check digit stays out.
    const int tamanho = KitBanco()->KitBoleto()->LerNossoNumeroCompleto ? TamanhoMaximoNossoNum
                                                                          : TamanhoMaximoNossoNum - 1;
    return Copy(Linha, PosicaoNossoNumeroRetorno(), tamanho);
}

int TKitBancoSicredi::PosicaoNossoNumeroRetorno() {
    return 48;
}

QString TKitBancoSicredi::PrefixoNossoNumero(const TKitTitulo& Titulo) const {
    const QString geracao = Titulo.CodigoGeracao;
    // A three-character code is the bank's own year and generation digit.
    if (Cedente().ResponEmissao == tbBancoEmite && geracao.size() == 3)
        return geracao;
    return FormatDateTime(QStringLiteral("yy"), Titulo.DataDocumento) + geracao;
}

QString TKitBancoSicredi::CalcularDigitoVerificador(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    CalcDigito.Limpar();
    CalcDigito.Documento = cedente.Agencia() + Posto() + PadLeft(cedente.CodigoCedente, 5)
                         + PrefixoNossoNumero(Titulo) + Titulo.NossoNumero().right(5);
    CalcDigito.Calcular();
    return IntToStr(CalcDigito.DigitoFinal);
}

QString TKitBancoSicredi::TipoDescontoToCodigo(TKitTipoDesconto TipoDesconto) {
    const QString codigo = TKitBancoClass::TipoDescontoToCodigo(TipoDesconto);
    if (LayoutRemessa() != c400)
        return codigo;
    return TipoDesconto == 2 || TipoDesconto == 5 || TipoDesconto == 6 ? QStringLiteral("B") : QStringLiteral("A");
}

namespace KitBancoSicredi_impl {

struct TAlteracao {
    const char* Descricao;
    char Codigo;
};

// The trailing blanks of kinds 2 and 4 are the bank's texts.
constexpr TAlteracao Alteracoes[] = {
    {"Desconto", 'A'},
    {"Juros por dia", 'B'},
    {"Desconto por dia de antecipação ", 'C'},
    {"Data limite para concessão de desconto", 'D'},
    {"Cancelamento de protesto automático ", 'E'},
    {"Carteira de cobrança", 'F'},
    {"Cancelamento de negativação automática", 'G'},
};

const TAlteracao* Alteracao(TKitTipoAlteracao Tipo) {
    return Tipo >= 0 && Tipo < int(std::size(Alteracoes)) ? &Alteracoes[Tipo] : nullptr;
}

} // namespace KitBancoSicredi_impl

QString TKitBancoSicredi::TipoAlteracaoToDescricao(TKitTipoAlteracao TipoAlteracao) {
    const KitBancoSicredi_impl::TAlteracao* a = KitBancoSicredi_impl::Alteracao(TipoAlteracao);
    return a ? QString::fromUtf8(a->Descricao) : QString();
}

QString TKitBancoSicredi::TipoAlteracaoToCodigo(TKitTipoAlteracao TipoAlteracao) {
    const KitBancoSicredi_impl::TAlteracao* a = KitBancoSicredi_impl::Alteracao(TipoAlteracao);
    return a ? QString(QChar::fromLatin1(a->Codigo)) : QStringLiteral(" ");
}

QString TKitBancoSicredi::MontarCampoNossoNumero(TKitTitulo& Titulo) {
    const QString nossoNumero = Titulo.NossoNumero();
    const bool bancoEmite = Cedente().ResponEmissao == tbBancoEmite;
    if (bancoEmite && (Trim(nossoNumero).isEmpty() || Trim(nossoNumero) == u"00000"))
        return QString();
    const QString prefixo = PrefixoNossoNumero(Titulo);
    return prefixo.left(2) + u'/' + prefixo.mid(2) + nossoNumero.right(5) + u'-' + CalcularDigitoVerificador(Titulo);
}

QString TKitBancoSicredi::DigitosNossoNumero(TKitTitulo& Titulo) {
    return SomenteNumeros(MontarCampoNossoNumero(Titulo));
}

QString TKitBancoSicredi::MontarCampoLivre(TKitTitulo& Titulo) {
    const TKitCedente& cedente = Cedente();
    const QString modalidade = Trim(cedente.Modalidade);
    // A title the bank has not numbered yet keeps the field's width with zeros.
    // Position 42 of the barcode says whether the value field holds a value.
    const QChar comValor = Titulo.ValorDocumento() > Currency() ? u'1' : u'0';
    QString campo = (modalidade.isEmpty() ? QStringLiteral("1") : modalidade.left(1)) + u'1'
                  + PadLeft(DigitosNossoNumero(Titulo), 9) + PadLeft(SomenteNumeros(cedente.Agencia()), 4) + Posto()
                  + PadLeft(SomenteNumeros(cedente.CodigoCedente), 5) + comValor + u'0';
    CalcDigito.Limpar();
    CalcDigito.Documento = campo;
    CalcDigito.Calcular();
    return campo + IntToStr(CalcDigito.DigitoFinal);
}

QString TKitBancoSicredi::MontarCampoCodigoCedente(TKitTitulo&) {
    const TKitCedente& c = Cedente();
    return c.Agencia() + u'.' + PadLeft(SomenteNumeros(c.AgenciaDigito), 2) + u'.' + PadLeft(c.CodigoCedente, 5);
}

QString TKitBancoSicredi::NomeArquivoRemessaPadrao() {
    const TKitBoleto& boleto = *KitBanco()->KitBoleto();
    const QString pasta = IncludeTrailingPathDelimiter(boleto.DirArqRemessa);
    if (!boleto.NomeArqRemessa.isEmpty())
        return pasta + boleto.NomeArqRemessa;
    const TDateTime hoje = Now();
    static constexpr char16_t Meses[] = u"123456789OND";
    const int mes = MonthOf(hoje);
    const QString base = pasta + PadLeft(Cedente().CodigoCedente, 5) + QChar(Meses[mes - 1])
                       + FormatDateTime(QStringLiteral("dd"), hoje);
    QString nome = base + QStringLiteral(".crm");
    // The bank takes one file a day by this name; later ones count on.
    for (int contador = 1; FileExists(nome); ++contador) {
        const QString extensao = contador < 10 ? QStringLiteral(".rm") : contador < 100 ? QStringLiteral(".m")
                                                                                          : QStringLiteral(".");
        nome = base + extensao + IntToStr(contador);
    }
    return nome;
}

void RegistrarKitBancoSicredi() {
    TKitBanco::RegistrarLayout(cobSicred, &TKitBanco::CriarLayout<TKitBancoSicredi>);
}

namespace KitBancoSicrediRetorno {

qint64 Numero(const QString& Linha, int NumeroLinha, int Posicao, int Tamanho) {
    if (const std::optional<qint64> valor = KitCnabLeitura::Numero(Linha, Posicao, Tamanho))
        return *valor;
    throw EKitBoleto(QStringLiteral("A linha %1 do arquivo de retorno traz \"%2\" nas posições %3 a %4, onde "
                                    "deveria haver só números.\r\nConfira se o arquivo é o retorno enviado pelo "
                                    "Sicredi, sem alterações, ou peça um novo arquivo ao banco.")
                         .arg(NumeroLinha)
                         .arg(Copy(Linha, Posicao, Tamanho))
                         .arg(Posicao)
                         .arg(Posicao + Tamanho - 1));
}

} // namespace KitBancoSicrediRetorno
