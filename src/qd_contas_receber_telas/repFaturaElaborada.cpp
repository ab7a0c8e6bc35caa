#include "repFaturaElaborada.h"

#include <dmEmpresas.h>

#include <tuple>

namespace repFaturaElaborada_impl {

constexpr qreal AlturaMetade = 380;

}  // namespace repFaturaElaborada_impl

using namespace repFaturaElaborada_impl;

TqrFormularioTitulo::TqrFormularioTitulo() {
    // Each half has its own company heading; the base's would repeat it.
    QRBand1->Enabled = false;
    qryDados.SQL().SetText(QStringLiteral("select glogotipo from cademp where acodemp = :acodemp"));
    qryDados.ParamByName(QStringLiteral("acodemp")).SetAsString(CodigoEmpresaAtual());
}

TQRLabel* TqrFormularioTitulo::Rotulo(TQRBand& Banda, const QString& Texto, qreal Left, qreal Top, qreal Width,
                                      bool Negrito, qreal Pixels) {
    TQRLabel* l = Banda.AddLabel(Texto, Left, Top, Width);
    l->Font = FonteRelatorio(Pixels, Negrito);
    return l;
}

TQRLabel* TqrFormularioTitulo::Campo(TQRBand& Banda, const QString& Nome, qreal Left, qreal Top, qreal Width,
                                     bool Negrito) {
    TQRLabel* l = Rotulo(Banda, QString(), Left, Top, Width, Negrito);
    FRotulos.insert(Nome, l);
    return l;
}

TQRMemo* TqrFormularioTitulo::Memo(TQRBand& Banda, const QString& Nome, qreal Left, qreal Top, qreal Width,
                                   qreal Height) {
    TQRMemo* m = Banda.AddMemo({}, Left, Top, Width, Height);
    m->Font = FonteRelatorio(10);
    m->WordWrap = true;
    FMemos.insert(Nome, m);
    return m;
}

TQRDBImage* TqrFormularioTitulo::Logo(TQRBand& Banda, qreal Left, qreal Top) {
    TQRDBImage* i = Banda.AddDBImage(qryDados, QStringLiteral("GLOGOTIPO"), Left, Top, 70, 50);
    i->Stretch = true;
    return i;
}

void TqrFormularioTitulo::Campos(TQRBand& B, qreal Top, const QString& Sufixo,
                                 std::initializer_list<TCampoRotulado> Lista) {
    for (const TCampoRotulado& c : Lista) {
        Rotulo(B, QString::fromUtf8(c.Rotulo), c.Left, Top + c.Top, 0, true, 9);
        Campo(B, QLatin1String(c.Campo) + Sufixo, c.LeftCampo, Top + c.Top, c.Largura);
    }
}

void TqrFormularioTitulo::CabecalhoEmpresa(TQRBand& B, qreal y, const QString& S) {
    const auto campo = [&](const char* Nome, qreal Left, qreal Top, qreal Width) {
        return Campo(B, QLatin1String(Nome) + S, Left, y + Top, Width);
    };
    Logo(B, 0, y);
    campo("qrlRazaoSocial", 80, 0, 470)->Font = FonteRelatorio(13, true);
    campo("qrlEnderecoCabecalho", 80, 18, 300);
    campo("qrlFoneFaxCabecalho", 390, 18, 160);
    campo("qrlCepCabecalho", 80, 32, 300);
    campo("qrlCGCCabecalho", 390, 32, 160);
    campo("qrlCGFCabecalho", 390, 44, 160);
    Rotulo(B, QStringLiteral("Data de Emissão:"), 570, y, 0, true, 9);
    campo("qrlDia", 570, 16, 24)->Alignment = Qt::AlignRight;
    Rotulo(B, QStringLiteral("/"), 596, y + 16, 0, true, 9);
    campo("qrlMes", 602, 16, 24)->Alignment = Qt::AlignRight;
    Rotulo(B, QStringLiteral("/"), 628, y + 16, 0, true, 9);
    campo("qrlAno", 634, 16, 40);
    B.AddShape(qrsHorLine, 0, y + 60, Largura, 1);
}

void TqrFormularioTitulo::Definir(const QString& Nome, const QString& Texto) {
    for (const QString& n : {Nome, Nome + QLatin1Char('2')}) {
        for (TQRLabel* l : FRotulos.values(n)) l->Caption = Texto;
        for (TQRMemo* m : FMemos.values(n)) m->Lines = QStringList{Texto};
    }
}

void TqrFormularioTitulo::DefinirLinhas(const QString& Nome, const QStringList& Linhas) {
    for (const QString& n : {Nome, Nome + QLatin1Char('2')})
        for (TQRMemo* m : FMemos.values(n)) m->Lines = Linhas;
}

QString TqrFormularioTitulo::Valor(const QString& Nome) const {
    if (TQRLabel* l = FRotulos.value(Nome)) return l->Caption;
    if (TQRMemo* m = FMemos.value(Nome)) return m->Lines.join(QLatin1Char('\n'));
    return QString();
}

TqrFaturaElaborada::TqrFaturaElaborada() {
    DetailBand1 = AddBand(rbDetail, 2 * AlturaMetade, QStringLiteral("DetailBand1"));
    MontarMetade(*DetailBand1, 0, QString());
    MontarMetade(*DetailBand1, AlturaMetade, QStringLiteral("2"));
    qrbAssinatura = DetailBand1->ChildBand();
    qrbAssinatura->Height = 24;
    Campo(*qrbAssinatura, QStringLiteral("qrlAssEmpresa"), 400, 4, 318, true)->Alignment = Qt::AlignHCenter;
}

void TqrFaturaElaborada::MontarMetade(TQRBand& B, qreal y, const QString& S) {
    const auto campo = [&](const char* Nome, qreal Left, qreal Top, qreal Width, bool Negrito = false) {
        return Campo(B, QLatin1String(Nome) + S, Left, y + Top, Width, Negrito);
    };
    const auto rotulo = [&](const char* Texto, qreal Left, qreal Top, qreal Width = 0, bool Negrito = true) {
        return Rotulo(B, QString::fromUtf8(Texto), Left, y + Top, Width, Negrito, 9);
    };
    CabecalhoEmpresa(B, y, S);

    campo("qrlTituloFatura", 0, 64, 170, true)->Caption = QStringLiteral("FATURA");
    rotulo("VALOR R$", 0, 82);
    campo("qrlValorFatura", 70, 82, 100);
    rotulo("NUMERO", 0, 98);
    campo("qrlNumeroFatura", 70, 98, 100);
    campo("qrlTituloDuplicatas", 185, 64, 320, true)->Caption = QStringLiteral("D U P L I C A T A S ");
    rotulo("NUMERO", 185, 82);
    rotulo("VALOR", 300, 82);
    rotulo("VENCIMENTO", 405, 82);
    Memo(B, QStringLiteral("qrmDuplicNumero") + S, 185, y + 98, 110, 64);
    Memo(B, QStringLiteral("qrmDuplicValor") + S, 300, y + 98, 95, 64)->Alignment = Qt::AlignRight;
    Memo(B, QStringLiteral("qrmDuplicVencimento") + S, 405, y + 98, 100, 64);
    B.AddShape(qrsRectangle, 520, y + 64, 198, 96);
    rotulo("PARA USO DA INST. FINANCEIRA", 526, 68, 186)->Alignment = Qt::AlignHCenter;

    rotulo("Codições Especiais Descontos de ____________ % até ____________", 0, 168, 0, false);
    rotulo("DATA DO ACEITE:", 420, 168);
    rotulo("_______/_______/_______", 530, 168, 0, false);
    B.AddShape(qrsHorLine, 0, y + 186, Largura, 1);

    Campos(B, y, S,
           {{"Nome do Sacado:", "qrlNomeSacado", 0, 190, 130, 588},
            {"Endereço:", "qrlEnderecoSacado", 0, 204, 130, 588},
            {"Municipio:", "qrlMunicipioSacado", 0, 218, 130, 260},
            {"Estado:", "qrlUFSacado", 410, 218, 460, 40},
            {"CEP:", "qrlCEPSacado", 530, 218, 570, 100},
            {"Praça de Pagamento:", "qrlPracaPagamentoSacado", 0, 232, 130, 260},
            {"Fone:", "qrlFoneSacado", 410, 232, 460, 200},
            {"Insc. CNPJ/CPF No.:", "qrlCGCSacado", 0, 246, 130, 260},
            {"Insc. CGF/RG No.:", "qrlCGFSacado", 410, 246, 530, 188}});
    B.AddShape(qrsHorLine, 0, y + 264, Largura, 1);

    rotulo("VALOR POR EXTENSO", 0, 268);
    Memo(B, QStringLiteral("qrmValorExtenso") + S, 130, y + 268, 588, 30);
    TQRLabel* mensagem = campo("qrlMensagem", 0, 300, Largura);
    mensagem->WordWrap = true;
    mensagem->Height = 30;
    rotulo("Em _______/_______/_______", 0, 344, 0, false);
    B.AddShape(qrsHorLine, 400, y + 342, 318, 1);
    rotulo("ASSINATURA DO SACADO", 400, 344, 318)->Alignment = Qt::AlignHCenter;
    campo("qrlObservacao", 0, 358, 390);
    for (const auto& [nome, left, width] : {std::tuple{"qrlCgcCnpj", 0, 230}, std::tuple{"qrlEndereco", 235, 200},
                                            std::tuple{"qrlFoneFax", 440, 100}, std::tuple{"qrlCep", 545, 173}})
        campo(nome, left, AlturaMetade - 14, width)->Font = FonteRelatorio(8);
}
