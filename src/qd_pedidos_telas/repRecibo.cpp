/*
 * Lays out a payment receipt twice on an A4 page, the second half being an optional copy. The
 * constructor builds the controls of both halves through CriarMetade, Preencher puts in the
 * payment texts and records the Timbrado and Copia choices, and qrGenericoBeforePrint adds the
 * company data when the report is about to print. What shows is decided by the Enabled flags that
 * these steps set one after another, so a step moved earlier can be undone by a later one.
 */
#include "repRecibo.h"

#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>

#include <IBQuery.h>

#include <QImage>

namespace repRecibo_impl {

// The height of one half in report units. The band holds two halves and a gap of 10, 1010 in all,
// so the second half starts at 510.
constexpr qreal AlturaMetade = 500;

QString CnpjEmpresa() {
    return EmpresaAtual ? AplicarMascara(QStringLiteral("99.999.999/9999-99;0; "), EmpresaAtual->GetCGC()) : QString();
}

// The street line once, then district, city and state when present, and the
// postal code.
QString EnderecoEmpresa() {
    if (!EmpresaAtual) return QString();
    QString endereco = EmpresaAtual->GetEnderecoCompleto().trimmed();
    // Empty parts bring no separator: with no district, "Rua A, 10", "Natal" and "RN" give "Rua A,
    // 10 - Natal - RN". The CEP part below is appended in every case.
    for (const QString& parte :
         {EmpresaAtual->GetBairro().trimmed(), EmpresaAtual->GetCidade().trimmed(), EmpresaAtual->GetUF().trimmed()})
        if (!parte.isEmpty()) endereco += QStringLiteral(" - ") + parte;
    return endereco + QStringLiteral(" - CEP: ") +
           AplicarMascara(QStringLiteral("99.999-999;0; "), EmpresaAtual->GetCEP());
}

// Gives a null image with no current company, no GLOGOTIPO field, a null field, or bytes QImage
// cannot decode. PreencherTimbre tests for that null image.
QImage LogoEmpresa() {
    if (!EmpresaAtual) return QImage();
    const TField* logo = EmpresaAtual->GetDataSet().FindField(QStringLiteral("GLOGOTIPO"));
    return logo && !logo->IsNull() ? QImage::fromData(logo->AsBytes()) : QImage();
}

}  // namespace repRecibo_impl

using namespace repRecibo_impl;

TqrRecibo::TqrRecibo() {
    Page.PaperSize = qrpA4;
    SetTitulo(QStringLiteral("RECIBO"));
    QRBand1->Height = 2 * AlturaMetade + 10;
    QRBand4->Enabled = false;
    // The parameter stays open here; qrGenericoBeforePrint binds it to the current company.
    qryDados.SQL().SetText(QStringLiteral("select * from cademp where acodemp = :acodemp"));
    CriarMetade(FPrimeira, 0);
    CriarMetade(FSegunda, AlturaMetade + 10);
}

void TqrRecibo::CriarMetade(TMetade& M, qreal Topo) {
    const qreal largura = Page.WidthPx();
    auto rotulo = [&](const QString& Texto, qreal Left, qreal Top, qreal Width, qreal Pixels, bool Negrito = false) {
        // Top counts from the half's own edge and Topo is added here. Shapes, the logo and the
        // memo are created outside this lambda and add Topo themselves.
        TQRLabel* l = QRBand1->AddLabel(Texto, Left, Topo + Top, Width);
        l->Font = FonteRelatorio(Pixels, Negrito);
        M.Todos.push_back(l);
        return l;
    };
    M.Todos.push_back(QRBand1->AddShape(qrsRectangle, 0, Topo, largura, AlturaMetade));
    M.Logo = QRBand1->AddImage(QImage(), 6, Topo + 6, 77, 70);
    M.Logo->Stretch = true;
    M.Todos.push_back(M.Logo);
    M.Fantasia = rotulo(QString(), 96, 6, 420, 15, true);
    M.Cnpj = rotulo(QString(), 96, 26, 420, 11);
    M.Endereco = rotulo(QString(), 96, 42, 590, 10);
    M.Fone = rotulo(QString(), 96, 58, 200, 10);
    M.Fax = rotulo(QString(), 300, 58, 200, 10);
    M.Email = rotulo(QString(), 96, 72, 400, 10);
    M.Titulo = rotulo(QStringLiteral("RECIBO"), 0, 100, largura, 24, true);
    M.Titulo->Alignment = Qt::AlignHCenter;
    M.Cifrao = rotulo(QStringLiteral("R$"), largura - 200, 104, 30, 16, true);
    // The amount starts 165 from the right edge and is 155 wide, so its right-aligned digits end
    // 10 inside the frame.
    M.Valor = rotulo(QString(), largura - 165, 104, 155, 16, true);
    M.Valor->Alignment = Qt::AlignRight;
    M.RecebiDe = rotulo(QStringLiteral("Recebi(emos) de : "), 10, 150, 140, 12);
    M.Pagador1 = rotulo(QString(), 150, 150, largura - 160, 12, true);
    M.Pagador2 = rotulo(QString(), 150, 168, largura - 160, 12, true);
    M.Quantia = rotulo(QStringLiteral("A Quantia de : "), 10, 196, 140, 12);
    M.Extenso1 = rotulo(QString(), 150, 196, largura - 160, 12, true);
    M.Extenso2 = rotulo(QString(), 150, 214, largura - 160, 12, true);
    M.ReferenteA = rotulo(QStringLiteral("Referente a :"), 10, 242, 140, 12);
    M.Referente = QRBand1->AddMemo({}, 150, Topo + 242, largura - 160, 70);
    M.Referente->Font = FonteRelatorio(12, true);
    M.Referente->WordWrap = true;
    M.Todos.push_back(M.Referente);
    M.Observacao = rotulo(QString(), 10, 320, largura - 20, 11);
    M.Cidade = rotulo(QString(), 250, 360, 180, 12);
    M.Cidade->Alignment = Qt::AlignRight;
    M.Dia = rotulo(QString(), 435, 360, 25, 12);
    M.De1 = rotulo(QStringLiteral("de"), 462, 360, 20, 12);
    M.Mes = rotulo(QString(), 485, 360, 100, 12);
    M.De2 = rotulo(QStringLiteral("de"), 588, 360, 20, 12);
    M.Ano = rotulo(QString(), 611, 360, 45, 12);
    M.Todos.push_back(QRBand1->AddShape(qrsHorLine, 200, Topo + 430, 300, 1));
    M.Assinatura = rotulo(QStringLiteral("A  s  s  i  n  a  t  u  r  a  "), 200, 434, 300, 11);
    M.Assinatura->Alignment = Qt::AlignHCenter;
    M.CpfCnpj = rotulo(QString(), 200, 452, 300, 11);
    M.CpfCnpj->Alignment = Qt::AlignHCenter;
}

void TqrRecibo::Preencher(const TDadosRecibo& Dados, bool Timbrado, bool Copia) {
    FTimbrado = Timbrado;
    FCopia = Copia;
    // Has to come before the CpfCnpj flags below: it sets Enabled on every control of the second
    // half and would overwrite them.
    ConfigurarSegundaVia(Copia);
    for (TMetade* m : {&FPrimeira, &FSegunda}) {
        m->Valor->Caption = Dados.Valor;
        m->Pagador1->Caption = Dados.Pagador1;
        m->Pagador2->Caption = Dados.Pagador2;
        m->Observacao->Caption = Dados.Observacao;
        m->Extenso1->Caption = Dados.Extenso1;
        m->Extenso2->Caption = Dados.Extenso2;
        m->Dia->Caption = Dados.Dia;
        m->Mes->Caption = Dados.Mes;
        m->Ano->Caption = Dados.Ano;
        m->Referente->Lines = QStringList{Dados.Referente};
        // With no document number the prefix goes too, so no bare "CPF/CNPJ: " is left.
        m->CpfCnpj->Caption = Dados.CpfCnpj.isEmpty() ? QString() : QStringLiteral("CPF/CNPJ: ") + Dados.CpfCnpj;
    }
    FSegunda.CpfCnpj->Enabled = Copia && !Dados.CpfCnpj.isEmpty();
    FPrimeira.CpfCnpj->Enabled = !Dados.CpfCnpj.isEmpty();
}

void TqrRecibo::ConfigurarSegundaVia(bool Copia) {
    for (TQRPrintable* p : FSegunda.Todos) p->Enabled = Copia;
    if (EmpresaAtual)
        FSegunda.Cnpj->Caption = QStringLiteral("CNPJ ") + CnpjEmpresa() + QStringLiteral("     ") +
                                 QStringLiteral("CGF ") + EmpresaAtual->GetCGF();
    if (Copia) return;
    for (TQRLabel* l : {FSegunda.Titulo, FSegunda.Cifrao, FSegunda.RecebiDe, FSegunda.Quantia, FSegunda.ReferenteA,
                        FSegunda.Assinatura, FSegunda.Cnpj, FSegunda.Cidade, FSegunda.De1, FSegunda.De2})
        l->Caption = QString();
}

// Needs Preencher to have run for the second half, as it works on flags already set. With no
// current company the logo is switched off and the remaining texts stay as they are.
void TqrRecibo::PreencherTimbre(TMetade& M) {
    M.Logo->Picture = LogoEmpresa();
    const bool temLogo = !M.Logo->Picture.isNull();
    M.Logo->Enabled = temLogo;
    const bool email = Config && Config->GetImprimirEmailNosRelatorios();
    if (!EmpresaAtual) return;
    M.Fantasia->Caption = EmpresaAtual->GetFantasia();
    M.Endereco->Caption = EnderecoEmpresa();
    M.Fone->Caption = QStringLiteral("Fone: ") + EmpresaAtual->GetFone();
    M.Fax->Caption =
        EmpresaAtual->GetFax().trimmed().isEmpty() ? QString() : QStringLiteral("Fax: ") + EmpresaAtual->GetFax();
    M.Email->Caption = EmpresaAtual->GetEmail();
    // The setting can only switch the e-mail off: a label already disabled stays so even when the
    // setting is on.
    M.Email->Enabled = email && M.Email->Enabled;
    M.Cidade->Caption = EmpresaAtual->GetCidade() + u',';
    // Without a logo the company texts move left into its place.
    if (!temLogo)
        for (TQRLabel* l : {M.Fantasia, M.Cnpj, M.Endereco, M.Fone, M.Email}) l->Left = 6;
}

void TqrRecibo::qrGenericoBeforePrint(bool& PrintReport) {
    // The query is closed and bound to the current company before the base handler runs.
    qryDados.Close();
    qryDados.ParamByName(QStringLiteral("acodemp")).SetAsString(CodigoEmpresaAtual());
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
    // The halves carry the letterhead themselves.
    for (TQRPrintable* c : std::initializer_list<TQRPrintable*>{QRDBImage1, QRDBText5, QRDBText4, QRLabel6, QRDBText6,
                                                                qrdbEmail, QRSysData1, QRLabel3, qrlTitulo})
        c->Enabled = false;
    // Set after the base handler, so the receipt prints whatever that handler decided.
    PrintReport = true;
    FPrimeira.Cnpj->Caption = EmpresaAtual ? QStringLiteral("CNPJ: ") + CnpjEmpresa() + QStringLiteral("     ") +
                                                 QStringLiteral("IE: ") + EmpresaAtual->GetCGF()
                                           : QString();
    PreencherTimbre(FPrimeira);
    if (FCopia) PreencherTimbre(FSegunda);
    // Comes last because PreencherTimbre sets the logo's Enabled again; hiding the letterhead
    // before it would bring the logo back.
    for (TMetade* m : {&FPrimeira, &FSegunda}) {
        if (m == &FSegunda && !FCopia) continue;
        if (!FTimbrado)
            for (TQRPrintable* p : m->Timbre()) p->Enabled = false;
    }
}
