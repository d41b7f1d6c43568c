// The measurement that chose the pdf writer: 100,000 rows of six cells (Polish letters, an em
// dash) on A4 landscape pages, written by cairo's PDF surface (a text per cell, or a page's
// glyphs in one call) and by libHaru with an embedded TrueType font; the program's own writer
// (src/pdf/PlikPdf.*) drew the same rows.  Not built with the program: it needs libcairo2-dev and
// libhpdf-dev, which the program does not use.
//
//   g++ -O2 -o porownanie bench/porownanie_pdf.cpp $(pkg-config --cflags --libs cairo) -lhpdf
//   ./porownanie cairo|cairopage|cairoglyph|haru [ROWS]
//
// 2026-12-13, 2 cores, load average 2.5 to 2.9 (wall time, peak resident memory):
//   cairo, cairo_show_text per cell           7.1 s   41 MB   text extractable
//   cairo, text_to_glyphs per cell            7.8 s   41 MB   text extractable
//   cairo, one show_text_glyphs per page      3.5 s   41 MB   text extractable
//   libHaru, CP1250 with DejaVu Sans embedded 1.0 s   78 MB   text extractable, whole font,
//                                                             the document kept until saved
//   direct writer (TPlikPdf), subset font     1.1 s   23 MB   text extractable
#include <cairo.h>
#include <cairo-pdf.h>
#include <hpdf.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <iconv.h>

static const char* kom[] = {"Kaufland zakupy", "Żywność i napoje", "Łazienka — środki", "opłata; \"pilna\"", "Biedronka", "Stacja paliw Orlen"};
std::vector<std::vector<std::string>> dane(int n) {
    std::vector<std::vector<std::string>> w;
    for (int i = 0; i < n; ++i) {
        char kw[32]; snprintf(kw, sizeof kw, "%d,%02d zł", i % 9000 + 1, i % 100);
        char d[32]; snprintf(d, sizeof d, "20%02d-%02d-%02d 08:%02d", 10 + i % 10, 1 + i % 12, 1 + i % 28, i % 60);
        w.push_back({kw, kom[i % 6], "Portfel", d, "Jędrzej Źdźbło", kom[(i * 7) % 6]});
    }
    return w;
}
int main(int argc, char** argv) {
    int n = argc > 2 ? atoi(argv[2]) : 100000;
    auto w = dane(n);
    double W = 842, H = 595, m = 28.35, lh = 11.5;
    double x[7] = {0, 70, 200, 270, 360, 450, 780};
    auto t0 = std::chrono::steady_clock::now();
    if (!strcmp(argv[1], "cairo") || !strcmp(argv[1], "cairoglyph")) {
        bool glyph = !strcmp(argv[1], "cairoglyph");
        cairo_surface_t* s = cairo_pdf_surface_create("/tmp/i38/c.pdf", W, H);
        cairo_t* cr = cairo_create(s);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 8);
        cairo_scaled_font_t* sf = cairo_get_scaled_font(cr);
        double y = m + 20;
        for (int r = 0; r < n; ++r) {
            if (y > H - m) { cairo_show_page(cr); y = m + 20; cairo_move_to(cr, m, m + 10); cairo_show_text(cr, "Wydatki"); }
            for (int k = 0; k < 6; ++k) {
                const std::string& t = w[r][k];
                if (!glyph) { cairo_move_to(cr, m + x[k] + 2, y); cairo_show_text(cr, t.c_str()); }
                else {
                    cairo_glyph_t* g = nullptr; int ng = 0; cairo_text_cluster_t* cl = nullptr; int nc = 0; cairo_text_cluster_flags_t f;
                    cairo_scaled_font_text_to_glyphs(sf, m + x[k] + 2, y, t.c_str(), t.size(), &g, &ng, &cl, &nc, &f);
                    cairo_show_text_glyphs(cr, t.c_str(), t.size(), g, ng, cl, nc, f);
                    cairo_glyph_free(g); cairo_text_cluster_free(cl);
                }
            }
            cairo_set_line_width(cr, 0.3);
            cairo_move_to(cr, m, y + 3); cairo_line_to(cr, W - m, y + 3);
            cairo_stroke(cr);
            y += lh;
        }
        cairo_destroy(cr);
        cairo_surface_finish(s);
        cairo_surface_destroy(s);
    } else if (!strcmp(argv[1], "cairopage")) {
        cairo_surface_t* s = cairo_pdf_surface_create("/tmp/i38/p.pdf", W, H);
        cairo_t* cr = cairo_create(s);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 8);
        cairo_scaled_font_t* sf = cairo_get_scaled_font(cr);
        std::vector<cairo_glyph_t> gl; std::string utf; std::vector<cairo_text_cluster_t> cls;
        auto flush = [&]{ if (!gl.empty()) cairo_show_text_glyphs(cr, utf.data(), utf.size(), gl.data(), gl.size(), cls.data(), cls.size(), (cairo_text_cluster_flags_t)0); gl.clear(); utf.clear(); cls.clear(); };
        double y = m + 20;
        for (int r = 0; r < n; ++r) {
            if (y > H - m) { flush(); cairo_show_page(cr); y = m + 20; }
            for (int k = 0; k < 6; ++k) {
                const std::string& t = w[r][k];
                cairo_glyph_t* g = nullptr; int ng = 0; cairo_text_cluster_t* cl = nullptr; int nc = 0; cairo_text_cluster_flags_t f;
                cairo_scaled_font_text_to_glyphs(sf, m + x[k] + 2, y, t.c_str(), t.size(), &g, &ng, &cl, &nc, &f);
                gl.insert(gl.end(), g, g + ng); cls.insert(cls.end(), cl, cl + nc); utf += t;
                cairo_glyph_free(g); cairo_text_cluster_free(cl);
            }
            y += lh;
        }
        flush();
        cairo_destroy(cr);
        cairo_surface_finish(s);
        cairo_surface_destroy(s);
    } else {
        HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
        HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
        const char* fn = HPDF_LoadTTFontFromFile(pdf, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", HPDF_TRUE);
        HPDF_Font font = HPDF_GetFont(pdf, fn, "CP1250");
        iconv_t cd = iconv_open("CP1250", "UTF-8");
        HPDF_Page page = nullptr;
        double y = 0;
        for (int r = 0; r < n; ++r) {
            if (!page || y < m) {
                if (page) HPDF_Page_EndText(page);
                page = HPDF_AddPage(pdf);
                HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_LANDSCAPE);
                HPDF_Page_BeginText(page);
                HPDF_Page_SetFontAndSize(page, font, 8);
                y = H - m - 20;
            }
            for (int k = 0; k < 6; ++k) {
                std::string in = w[r][k]; char out[256]; char* ip = in.data(); size_t il = in.size(); char* op = out; size_t ol = 255;
                iconv(cd, &ip, &il, &op, &ol); *op = 0;
                HPDF_Page_TextOut(page, m + x[k] + 2, y, out);
            }
            y -= lh;
        }
        HPDF_Page_EndText(page);
        HPDF_SaveToFile(pdf, "/tmp/i38/h.pdf");
        HPDF_Free(pdf);
    }
    auto t1 = std::chrono::steady_clock::now();
    printf("%s %d rows: %.0f ms\n", argv[1], n, std::chrono::duration<double, std::milli>(t1 - t0).count());
}
